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

Ref<IHartVariable> MinBatchQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  return RecipeQuantityAttrs(kernel, model, obj, k, k == 2 ? kMinimumOfRecipe2 : kMinimum);
}
Ref<IHartVariable> MaxBatchQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  return RecipeQuantityAttrs(kernel, model, obj, k, kMaximum);
}

}  // namespace tarvelo::batching_quantities
