// Each recipe's minimum and maximum batch quantity: fixed limits of their own, in the unit of the
// assigned flow or in percent.
#pragma once

#include "batching_quantities/recipe_quantity.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// What recipe k's procedures do; the named procedures below only fix k.
Ref<IHartVariable> MinBatchQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Unlike the minimum, the maximum passes one label family for every k, so all six maxima carry the
// same texts; k only picks which recipe's validity, assignment and input format are read.
Ref<IHartVariable> MaxBatchQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);

// K fixes the recipe at compile time, so each instantiation is a separate function with the
// three-argument signature the procedure table takes; the table below uses K from 1 to 6.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MinBatchQuantityAttrs(kernel, model, obj, K);
}
// The model argument is not read: validity depends only on recipe K, through the same in-use rule
// the attribute procedure applies as its first step.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MaxBatchQuantityAttrs(kernel, model, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, K);
}

// Pairs each variable name with its attribute and validity procedures; the trailing digit of each
// name must equal K, or a request for that name would read another recipe's variables.
inline constexpr frame::VariableProcedures kBatchLimitVariables[] = {
    {"BATCHINGMINBATCHQTY1", ComputeVarAttrs_BATCHINGMINBATCHQTY<1>, ComputeVarValidity_BATCHINGMINBATCHQTY<1>},
    {"BATCHINGMINBATCHQTY2", ComputeVarAttrs_BATCHINGMINBATCHQTY<2>, ComputeVarValidity_BATCHINGMINBATCHQTY<2>},
    {"BATCHINGMINBATCHQTY3", ComputeVarAttrs_BATCHINGMINBATCHQTY<3>, ComputeVarValidity_BATCHINGMINBATCHQTY<3>},
    {"BATCHINGMINBATCHQTY4", ComputeVarAttrs_BATCHINGMINBATCHQTY<4>, ComputeVarValidity_BATCHINGMINBATCHQTY<4>},
    {"BATCHINGMINBATCHQTY5", ComputeVarAttrs_BATCHINGMINBATCHQTY<5>, ComputeVarValidity_BATCHINGMINBATCHQTY<5>},
    {"BATCHINGMINBATCHQTY6", ComputeVarAttrs_BATCHINGMINBATCHQTY<6>, ComputeVarValidity_BATCHINGMINBATCHQTY<6>},
    {"BATCHINGMAXBATCHQTY1", ComputeVarAttrs_BATCHINGMAXBATCHQTY<1>, ComputeVarValidity_BATCHINGMAXBATCHQTY<1>},
    {"BATCHINGMAXBATCHQTY2", ComputeVarAttrs_BATCHINGMAXBATCHQTY<2>, ComputeVarValidity_BATCHINGMAXBATCHQTY<2>},
    {"BATCHINGMAXBATCHQTY3", ComputeVarAttrs_BATCHINGMAXBATCHQTY<3>, ComputeVarValidity_BATCHINGMAXBATCHQTY<3>},
    {"BATCHINGMAXBATCHQTY4", ComputeVarAttrs_BATCHINGMAXBATCHQTY<4>, ComputeVarValidity_BATCHINGMAXBATCHQTY<4>},
    {"BATCHINGMAXBATCHQTY5", ComputeVarAttrs_BATCHINGMAXBATCHQTY<5>, ComputeVarValidity_BATCHINGMAXBATCHQTY<5>},
    {"BATCHINGMAXBATCHQTY6", ComputeVarAttrs_BATCHINGMAXBATCHQTY<6>, ComputeVarValidity_BATCHINGMAXBATCHQTY<6>},
};

}  // namespace tarvelo::batching_quantities
