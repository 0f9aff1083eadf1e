// The batch selector and, for each of the six recipes, its name and its assignment (the flow it batches,
// 0 = recipe not in use).
//
// The per-recipe procedures are written once and instantiated per recipe index k:
// ComputeVarAttrs_BATCHINGASSIGN<3> is the attributes procedure of BATCHINGASSIGN3.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Attributes of the selector item. The validity procedure in close_valve1.cpp compares it with
// recipe - 1, so it holds 0 for recipe 1 up to 5 for recipe 6.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSELECTOR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Validity of the selector itself; unlike the per-recipe procedures it takes no recipe index.
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSELECTOR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// What recipe k's procedures do; the named procedures below only fix k.
Ref<IHartVariable> BatchNameAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Attributes of recipe k's assignment; close_valve1.cpp treats a recipe as in use only while this
// item is not 0.
Ref<IHartVariable> BatchAssignAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// One validity rule serves both the name and the assignment of recipe k. It takes no model, which
// is why the validity templates leave theirs unnamed.
Ref<IHartVariable> SelectedRecipeValidity(KernelArg kernel, Ref<IHartVariable>& obj, int k);

// Each instance has the same three-argument signature as the selector's procedures, so all of them
// fit one table; the table only uses K from 1 to 6.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHNAME(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return BatchNameAttrs(kernel, model, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHNAME(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SelectedRecipeValidity(kernel, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGASSIGN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return BatchAssignAttrs(kernel, model, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGASSIGN(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SelectedRecipeValidity(kernel, obj, K);
}

// Thirteen entries: the selector, then names 1 to 6, then assignments 1 to 6. The digit in each
// item name must equal the template argument beside it, or that item would describe another
// recipe.
inline constexpr frame::VariableProcedures kRecipeVariables[] = {
    {"BATCHINGBATCHSELECTOR", ComputeVarAttrs_BATCHINGBATCHSELECTOR, ComputeVarValidity_BATCHINGBATCHSELECTOR},
    {"BATCHINGBATCHNAME1", ComputeVarAttrs_BATCHINGBATCHNAME<1>, ComputeVarValidity_BATCHINGBATCHNAME<1>},
    {"BATCHINGBATCHNAME2", ComputeVarAttrs_BATCHINGBATCHNAME<2>, ComputeVarValidity_BATCHINGBATCHNAME<2>},
    {"BATCHINGBATCHNAME3", ComputeVarAttrs_BATCHINGBATCHNAME<3>, ComputeVarValidity_BATCHINGBATCHNAME<3>},
    {"BATCHINGBATCHNAME4", ComputeVarAttrs_BATCHINGBATCHNAME<4>, ComputeVarValidity_BATCHINGBATCHNAME<4>},
    {"BATCHINGBATCHNAME5", ComputeVarAttrs_BATCHINGBATCHNAME<5>, ComputeVarValidity_BATCHINGBATCHNAME<5>},
    {"BATCHINGBATCHNAME6", ComputeVarAttrs_BATCHINGBATCHNAME<6>, ComputeVarValidity_BATCHINGBATCHNAME<6>},
    {"BATCHINGASSIGN1", ComputeVarAttrs_BATCHINGASSIGN<1>, ComputeVarValidity_BATCHINGASSIGN<1>},
    {"BATCHINGASSIGN2", ComputeVarAttrs_BATCHINGASSIGN<2>, ComputeVarValidity_BATCHINGASSIGN<2>},
    {"BATCHINGASSIGN3", ComputeVarAttrs_BATCHINGASSIGN<3>, ComputeVarValidity_BATCHINGASSIGN<3>},
    {"BATCHINGASSIGN4", ComputeVarAttrs_BATCHINGASSIGN<4>, ComputeVarValidity_BATCHINGASSIGN<4>},
    {"BATCHINGASSIGN5", ComputeVarAttrs_BATCHINGASSIGN<5>, ComputeVarValidity_BATCHINGASSIGN<5>},
    {"BATCHINGASSIGN6", ComputeVarAttrs_BATCHINGASSIGN<6>, ComputeVarValidity_BATCHINGASSIGN<6>},
};

// Only the variable table is set; the other members of SubsystemItems are value-initialized.
inline constexpr frame::SubsystemItems kRecipeItems{.variables = kRecipeVariables};

}  // namespace tarvelo::batching_recipes
