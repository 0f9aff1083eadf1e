// The status output: what switches it. A channel in STATUS mode is assigned to a fixed state, a
// message, the flow direction, a limit value, a batch valve or a batch state; a new assignment
// re-reads the two switch points, whose unit follows it.
#pragma once

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

Ref<IHartVariable> ComputeVarAttrs_STATEOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATEOUTPASSIGN1_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATEOUTPASSIGN2_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);

inline constexpr frame::VariableProcedures kStatusAssignmentVariables[] = {
    {"STATEOUTPASSIGN1", ComputeVarAttrs_STATEOUTPASSIGN1, ComputeVarValidity_STATEOUTPASSIGN1},
    {"STATEOUTPASSIGN2", ComputeVarAttrs_STATEOUTPASSIGN2, ComputeVarValidity_STATEOUTPASSIGN2},
};

inline constexpr frame::RelationProcedure kStatusAssignmentRelations[] = {
    {"STATEOUTPASSIGN1_Refresh", ComputeRefreshSpecifier_STATEOUTPASSIGN1_Refresh},
    {"STATEOUTPASSIGN2_Refresh", ComputeRefreshSpecifier_STATEOUTPASSIGN2_Refresh},
};

inline constexpr frame::SubsystemItems kStatusAssignmentItems{.variables = kStatusAssignmentVariables,
                                                              .relations = kStatusAssignmentRelations};

}  // namespace tarvelo::pulse_frequency_outputs
