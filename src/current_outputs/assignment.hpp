// The assignment of the three current outputs: which measured quantity each carries, from a list that
// grows with the device's options, the density function and the access state; and the re-reads a new
// assignment starts.
#pragma once

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

// Each output has three procedures: attributes, validity alone, and its refresh relation. All of
// them forward to the shared builders in assignment.cpp with the output number.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPASSIGN1_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPASSIGN2_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// No procedure here takes the output number as an argument, so each output needs its own entry
// points and its own table rows.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPASSIGN3_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);

// The name strings equal ItemOf("CURROUTPASSIGN", n), the item that OutputAssigned and the group
// menus read, so a name changed here alone would no longer match. An item in no table gets its
// requests back unchanged.
inline constexpr frame::VariableProcedures kAssignmentVariables[] = {
    {"CURROUTPASSIGN1", ComputeVarAttrs_CURROUTPASSIGN1, ComputeVarValidity_CURROUTPASSIGN1},
    {"CURROUTPASSIGN2", ComputeVarAttrs_CURROUTPASSIGN2, ComputeVarValidity_CURROUTPASSIGN2},
    {"CURROUTPASSIGN3", ComputeVarAttrs_CURROUTPASSIGN3, ComputeVarValidity_CURROUTPASSIGN3},
};

// Relation names are the variable name plus _Refresh. Each one maps to the relation
// AssignmentRefresh builds for that output.
inline constexpr frame::RelationProcedure kAssignmentRelations[] = {
    {"CURROUTPASSIGN1_Refresh", ComputeRefreshSpecifier_CURROUTPASSIGN1_Refresh},
    {"CURROUTPASSIGN2_Refresh", ComputeRefreshSpecifier_CURROUTPASSIGN2_Refresh},
    {"CURROUTPASSIGN3_Refresh", ComputeRefreshSpecifier_CURROUTPASSIGN3_Refresh},
};

// No menus or arrays are set; kParts in items.hpp lists this table next to the other files'
// tables.
inline constexpr frame::SubsystemItems kAssignmentItems{.variables = kAssignmentVariables,
                                                       .relations = kAssignmentRelations};

}  // namespace tarvelo::current_outputs
