// The low-flow cut-off and the empty-pipe detection (EPD).
//
// The cut-off acts on one flow quantity; its switch-on value follows that quantity's unit. The three
// cut-off values exist only while a quantity is assigned, the three EPD values only while EPD is on.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each attrs procedure fills the label, type, range and unit and also sets validity, so one
// request gives a complete item.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAASSIGNLOWFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The switch-on value, whose unit comes from the assigned flow quantity.
Ref<IHartVariable> ComputeVarAttrs_PROCPARALOWFLOWCUTONVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The switch-off value as a percentage, from 0 to 100.
Ref<IHartVariable> ComputeVarAttrs_PROCPARALOWFLOWCUTHYST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The pressure-shock suppression time in seconds, from 0 to 100.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAPRESSSHOCKSUPRESSION(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
// The EPD switch, always valid.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The low and high EPD values, in the density unit, from 0 to 1e21.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPDEMPTYADJUST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPDFULLADJUST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The response time in seconds, from 1 to 60.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPDRESPONSETIME(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each validity procedure returns the same answer that the first step of the matching attrs
// procedure sets.
Ref<IHartVariable> ComputeVarValidity_PROCPARAASSIGNLOWFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Valid for any nonzero assignment.
Ref<IHartVariable> ComputeVarValidity_PROCPARALOWFLOWCUTONVAL(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARALOWFLOWCUTHYST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAPRESSSHOCKSUPRESSION(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj);
// The EPD switch's validity is constant; the three after it test PROCPARAEPD for 1.
Ref<IHartVariable> ComputeVarValidity_PROCPARAEPD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAEPDEMPTYADJUST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAEPDFULLADJUST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAEPDRESPONSETIME(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);

// Re-reads the three cut-off values when PROCPARAASSIGNLOWFLOW changes.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAASSIGNLOWFLOW_Refresh(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartRefreshRelation>& obj);

// There are eight rows in the order of the declarations; each name must equal the variable its
// procedures serve.
inline constexpr frame::VariableProcedures kLowFlowEpdVariables[] = {
    {"PROCPARAASSIGNLOWFLOW", ComputeVarAttrs_PROCPARAASSIGNLOWFLOW, ComputeVarValidity_PROCPARAASSIGNLOWFLOW},
    {"PROCPARALOWFLOWCUTONVAL", ComputeVarAttrs_PROCPARALOWFLOWCUTONVAL, ComputeVarValidity_PROCPARALOWFLOWCUTONVAL},
    {"PROCPARALOWFLOWCUTHYST", ComputeVarAttrs_PROCPARALOWFLOWCUTHYST, ComputeVarValidity_PROCPARALOWFLOWCUTHYST},
    {"PROCPARAPRESSSHOCKSUPRESSION", ComputeVarAttrs_PROCPARAPRESSSHOCKSUPRESSION,
     ComputeVarValidity_PROCPARAPRESSSHOCKSUPRESSION},
    {"PROCPARAEPD", ComputeVarAttrs_PROCPARAEPD, ComputeVarValidity_PROCPARAEPD},
    {"PROCPARAEPDEMPTYADJUST", ComputeVarAttrs_PROCPARAEPDEMPTYADJUST, ComputeVarValidity_PROCPARAEPDEMPTYADJUST},
    {"PROCPARAEPDFULLADJUST", ComputeVarAttrs_PROCPARAEPDFULLADJUST, ComputeVarValidity_PROCPARAEPDFULLADJUST},
    {"PROCPARAEPDRESPONSETIME", ComputeVarAttrs_PROCPARAEPDRESPONSETIME, ComputeVarValidity_PROCPARAEPDRESPONSETIME},
};

// The cut-off is the only setting here with a relation.
inline constexpr frame::RelationProcedure kLowFlowEpdRelations[] = {
    {"PROCPARAASSIGNLOWFLOW_Refresh", ComputeRefreshSpecifier_PROCPARAASSIGNLOWFLOW_Refresh},
};

// Holds variables and relations, with no menus.
inline constexpr frame::SubsystemItems kLowFlowEpdItems{.variables = kLowFlowEpdVariables,
                                                        .relations = kLowFlowEpdRelations};

}  // namespace tarvelo::measurement
