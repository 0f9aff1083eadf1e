// Each recipe's batch quantity and fixed compensation quantity: always in the unit of the assigned
// flow, also while the recipe takes its other quantities in percent.
#pragma once

#include "batching_quantities/recipe_quantity.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// What recipe k's procedures do; the named procedures below only fix k.
Ref<IHartVariable> BatchQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Both quantities take their unit from the assigned flow through QuantityUnit, since neither
// family sets the percent flag; they differ in the lower limit, 0 for the batch quantity and -1e21
// for the compensation, and in class flag 9, which of the two only the compensation sets.
Ref<IHartVariable> CompensationQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);

// K is the recipe number, fixed per instantiation so that the function fits the procedure table's
// three-argument signature; the table below uses 1 to 6.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return BatchQuantityAttrs(kernel, model, obj, K);
}
// Validity ignores the model and is the same in-use rule for every quantity of recipe K, batch or
// compensation.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, K);
}
// Example: with recipe 3 assigned to code 8, its compensation quantity gets the volume unit text;
// with an assignment code outside the list, the unit text is empty.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CompensationQuantityAttrs(kernel, model, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, K);
}

// Twelve entries, six per quantity; each name's trailing digit matches the K of its procedures, so
// BATCHINGCOMPENSATIONQTY4 reads recipe 4's validity and assignment.
inline constexpr frame::VariableProcedures kBatchQuantityVariables[] = {
    {"BATCHINGBATCHQTY1", ComputeVarAttrs_BATCHINGBATCHQTY<1>, ComputeVarValidity_BATCHINGBATCHQTY<1>},
    {"BATCHINGBATCHQTY2", ComputeVarAttrs_BATCHINGBATCHQTY<2>, ComputeVarValidity_BATCHINGBATCHQTY<2>},
    {"BATCHINGBATCHQTY3", ComputeVarAttrs_BATCHINGBATCHQTY<3>, ComputeVarValidity_BATCHINGBATCHQTY<3>},
    {"BATCHINGBATCHQTY4", ComputeVarAttrs_BATCHINGBATCHQTY<4>, ComputeVarValidity_BATCHINGBATCHQTY<4>},
    {"BATCHINGBATCHQTY5", ComputeVarAttrs_BATCHINGBATCHQTY<5>, ComputeVarValidity_BATCHINGBATCHQTY<5>},
    {"BATCHINGBATCHQTY6", ComputeVarAttrs_BATCHINGBATCHQTY<6>, ComputeVarValidity_BATCHINGBATCHQTY<6>},
    {"BATCHINGCOMPENSATIONQTY1", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY<1>,
     ComputeVarValidity_BATCHINGCOMPENSATIONQTY<1>},
    {"BATCHINGCOMPENSATIONQTY2", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY<2>,
     ComputeVarValidity_BATCHINGCOMPENSATIONQTY<2>},
    {"BATCHINGCOMPENSATIONQTY3", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY<3>,
     ComputeVarValidity_BATCHINGCOMPENSATIONQTY<3>},
    {"BATCHINGCOMPENSATIONQTY4", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY<4>,
     ComputeVarValidity_BATCHINGCOMPENSATIONQTY<4>},
    {"BATCHINGCOMPENSATIONQTY5", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY<5>,
     ComputeVarValidity_BATCHINGCOMPENSATIONQTY<5>},
    {"BATCHINGCOMPENSATIONQTY6", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY<6>,
     ComputeVarValidity_BATCHINGCOMPENSATIONQTY<6>},
};

}  // namespace tarvelo::batching_quantities
