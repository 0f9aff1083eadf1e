// The switch-point simulation of each relay, the simulated contact state and the terminal numbers.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// The attribute functions come first and the validity functions after, each for relay 1 then relay
// 2.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The validity functions take the model argument only to match the shared signature, and their
// definitions ignore it.
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTERMINALNO1(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTERMINALNO2(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);

// Refresh relations exist only for the two simulation modes, so the simulated states and terminal
// numbers trigger no re-reads here.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPSIMMODE1_Refresh(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPSIMMODE2_Refresh(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartRefreshRelation>& obj);

// Six rows, relay 1 then relay 2, each binding a variable name to its attribute function and its
// validity function.
inline constexpr frame::VariableProcedures kRelaySimulationVariables[] = {
    {"STATERELOUTPSIMMODE1", ComputeVarAttrs_STATERELOUTPSIMMODE1, ComputeVarValidity_STATERELOUTPSIMMODE1},
    {"STATERELOUTPSIMVAL1", ComputeVarAttrs_STATERELOUTPSIMVAL1, ComputeVarValidity_STATERELOUTPSIMVAL1},
    {"STATERELOUTPTERMINALNO1", ComputeVarAttrs_STATERELOUTPTERMINALNO1, ComputeVarValidity_STATERELOUTPTERMINALNO1},
    {"STATERELOUTPSIMMODE2", ComputeVarAttrs_STATERELOUTPSIMMODE2, ComputeVarValidity_STATERELOUTPSIMMODE2},
    {"STATERELOUTPSIMVAL2", ComputeVarAttrs_STATERELOUTPSIMVAL2, ComputeVarValidity_STATERELOUTPSIMVAL2},
    {"STATERELOUTPTERMINALNO2", ComputeVarAttrs_STATERELOUTPTERMINALNO2, ComputeVarValidity_STATERELOUTPTERMINALNO2},
};

// Keys carry the relation's _Refresh suffix, not the bare variable name.
inline constexpr frame::RelationProcedure kRelaySimulationRelations[] = {
    {"STATERELOUTPSIMMODE1_Refresh", ComputeRefreshSpecifier_STATERELOUTPSIMMODE1_Refresh},
    {"STATERELOUTPSIMMODE2_Refresh", ComputeRefreshSpecifier_STATERELOUTPSIMMODE2_Refresh},
};

// Both tables are combined into one item set, and the menus field takes its default.
inline constexpr frame::SubsystemItems kRelaySimulationItems{.variables = kRelaySimulationVariables,
                                                             .relations = kRelaySimulationRelations};

}  // namespace tarvelo::relay_outputs
