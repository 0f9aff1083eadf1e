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

Ref<IHartVariable> BatchQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  return RecipeQuantityAttrs(kernel, model, obj, k, kBatchQuantity);
}
Ref<IHartVariable> CompensationQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  return RecipeQuantityAttrs(kernel, model, obj, k, kCompensationQuantity);
}

}  // namespace tarvelo::batching_quantities
