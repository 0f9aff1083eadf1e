#include "batching_quantities/batch_quantities.hpp"

#include "batching_quantities/recipe_quantity.hpp"

namespace tarvelo::batching_quantities {

namespace {

// The amount one batch fills: never negative.
const QuantityFamily kBatchQuantity{"|en|BATCH QUANTITY|de|FÜLLMENGE|fr|BATCH QUANTITY|it|BATCH QUANTITY", false, false,
                                    0};

// A fixed correction of the filled amount, either way.
const QuantityFamily kCompensationQuantity{
    "|en|FIX COMP. QUANT.|de|FIXE KORREKTUR|fr|FIX COMP. QUANT.|it|FIX COMP. QUANT.", true, false, -1e21};

}  // namespace

// ---- BATCHINGBATCHQTYk ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 1, kBatchQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 2, kBatchQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 3, kBatchQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 4, kBatchQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY4(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 5, kBatchQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY5(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 5);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 6, kBatchQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY6(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 6);
}

// ---- BATCHINGCOMPENSATIONQTYk ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 1, kCompensationQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 2, kCompensationQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 3, kCompensationQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 4, kCompensationQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY4(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 5, kCompensationQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY5(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 5);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 6, kCompensationQuantity);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY6(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 6);
}

}  // namespace tarvelo::batching_quantities
