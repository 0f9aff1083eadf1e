// The pulse output: which flow its pulses count, what one pulse stands for, and how the pulses look.
//
// The assignment exists whenever the channel runs in PULSE mode; the other five only while a flow is
// assigned. The pulse value is given in a unit per pulse that follows the assigned flow.
#pragma once

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// Attribute procedures of the six pulse settings. The trailing 1 or 2 is the channel number.
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPWIDTH1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPWIDTH2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPSIGNAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPSIGNAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Validity procedures, matched to the attribute procedures through the shared entry in
// kPulseOutputVariables.
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPWIDTH1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPWIDTH2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPSIGNAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPSIGNAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Refresh specifiers, one per channel, relating each assignment to its pulse value.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PULSEOUTPASSIGN1_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PULSEOUTPASSIGN2_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);

// Each entry pairs a variable name with its attribute and validity procedures. The name is the
// procedure's suffix, and an entry that mixes channels would apply one channel's rules to the
// other's variable.
inline constexpr frame::VariableProcedures kPulseOutputVariables[] = {
    {"PULSEOUTPASSIGN1", ComputeVarAttrs_PULSEOUTPASSIGN1, ComputeVarValidity_PULSEOUTPASSIGN1},
    {"PULSEOUTPASSIGN2", ComputeVarAttrs_PULSEOUTPASSIGN2, ComputeVarValidity_PULSEOUTPASSIGN2},
    {"PULSEOUTPVAL1", ComputeVarAttrs_PULSEOUTPVAL1, ComputeVarValidity_PULSEOUTPVAL1},
    {"PULSEOUTPVAL2", ComputeVarAttrs_PULSEOUTPVAL2, ComputeVarValidity_PULSEOUTPVAL2},
    {"PULSEOUTPWIDTH1", ComputeVarAttrs_PULSEOUTPWIDTH1, ComputeVarValidity_PULSEOUTPWIDTH1},
    {"PULSEOUTPWIDTH2", ComputeVarAttrs_PULSEOUTPWIDTH2, ComputeVarValidity_PULSEOUTPWIDTH2},
    {"PULSEOUTPMEASURINGMODE1", ComputeVarAttrs_PULSEOUTPMEASURINGMODE1, ComputeVarValidity_PULSEOUTPMEASURINGMODE1},
    {"PULSEOUTPMEASURINGMODE2", ComputeVarAttrs_PULSEOUTPMEASURINGMODE2, ComputeVarValidity_PULSEOUTPMEASURINGMODE2},
    {"PULSEOUTPSIGNAL1", ComputeVarAttrs_PULSEOUTPSIGNAL1, ComputeVarValidity_PULSEOUTPSIGNAL1},
    {"PULSEOUTPSIGNAL2", ComputeVarAttrs_PULSEOUTPSIGNAL2, ComputeVarValidity_PULSEOUTPSIGNAL2},
    {"PULSEOUTPFAILSAFEMODE1", ComputeVarAttrs_PULSEOUTPFAILSAFEMODE1, ComputeVarValidity_PULSEOUTPFAILSAFEMODE1},
    {"PULSEOUTPFAILSAFEMODE2", ComputeVarAttrs_PULSEOUTPFAILSAFEMODE2, ComputeVarValidity_PULSEOUTPFAILSAFEMODE2},
};

// The relation names add _Refresh to the assignment variable's name, matching the procedure
// suffixes.
inline constexpr frame::RelationProcedure kPulseOutputRelations[] = {
    {"PULSEOUTPASSIGN1_Refresh", ComputeRefreshSpecifier_PULSEOUTPASSIGN1_Refresh},
    {"PULSEOUTPASSIGN2_Refresh", ComputeRefreshSpecifier_PULSEOUTPASSIGN2_Refresh},
};

// This bundle sets variables and relations only. The pulse output adds no menus through it.
inline constexpr frame::SubsystemItems kPulseOutputItems{.variables = kPulseOutputVariables,
                                                          .relations = kPulseOutputRelations};

}  // namespace tarvelo::pulse_frequency_outputs
