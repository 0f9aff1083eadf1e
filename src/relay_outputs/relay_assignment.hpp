// What each relay output signals: its assignment, and the re-reads that an assignment change starts.
//
// A relay exists while a relay module sits in I/O slots 2 to 4 (relay 2 needs two of them); the
// assignment list offers the limits and signals of the functions the device has at the moment.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPASSIGN1_Refresh(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPASSIGN2_Refresh(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartRefreshRelation>& obj);

inline constexpr frame::VariableProcedures kRelayAssignmentVariables[] = {
    {"STATERELOUTPASSIGN1", ComputeVarAttrs_STATERELOUTPASSIGN1, ComputeVarValidity_STATERELOUTPASSIGN1},
    {"STATERELOUTPASSIGN2", ComputeVarAttrs_STATERELOUTPASSIGN2, ComputeVarValidity_STATERELOUTPASSIGN2},
};

inline constexpr frame::RelationProcedure kRelayAssignmentRelations[] = {
    {"STATERELOUTPASSIGN1_Refresh", ComputeRefreshSpecifier_STATERELOUTPASSIGN1_Refresh},
    {"STATERELOUTPASSIGN2_Refresh", ComputeRefreshSpecifier_STATERELOUTPASSIGN2_Refresh},
};

inline constexpr frame::SubsystemItems kRelayAssignmentItems{.variables = kRelayAssignmentVariables,
                                                             .relations = kRelayAssignmentRelations};

}  // namespace tarvelo::relay_outputs
