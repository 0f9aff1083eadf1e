#include "batching_quantities/batch_limits.hpp"

#include "batching_quantities/recipe_quantity.hpp"

namespace tarvelo::batching_quantities {

namespace {

// Neither limit is bounded by the other: both take any amount from 0 up.
const QuantityFamily kMinimum{"|en|MIN BATCH QUANT.|de|MIN. FÜLLMENGE|fr|MIN BATCH QUANT.|it|MIN BATCH QUANT.", true,
                              true, 0};
// Recipe 2's minimum carries the same texts with the languages in another order.
const QuantityFamily kMinimumOfRecipe2{"|fr|MIN BATCH QUANT.|it|MIN BATCH QUANT.|en|MIN BATCH QUANT.|de|MIN. FÜLLMENGE",
                                       true, true, 0};
const QuantityFamily kMaximum{"|en|MAX BATCH QUANT.|de|MAX. FÜLLMENGE|fr|MAX BATCH QUANT.|it|MAX BATCH QUANT.", true,
                              true, 0};

}  // namespace

// ---- BATCHINGMINBATCHQTYk ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 1, kMinimum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 2, kMinimumOfRecipe2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 3, kMinimum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 4, kMinimum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY4(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 5, kMinimum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY5(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 5);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 6, kMinimum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY6(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 6);
}

// ---- BATCHINGMAXBATCHQTYk ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 1, kMaximum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 2, kMaximum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 3, kMaximum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 4, kMaximum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY4(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 5, kMaximum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY5(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 5);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 6, kMaximum);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY6(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 6);
}

}  // namespace tarvelo::batching_quantities
