/*
 * Builds the attributes of the five running-batch quantities through one helper, so each public
 * procedure supplies only its label. The helper works on the obj it is given and returns it. It
 * sets validity first, then classes, label, read-only handling, unit and a float type.
 */
#include "batching_recipes/running_batch.hpp"

#include <string_view>

#include "batching_quantities/quantity_unit.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_recipes {

using namespace frame;  // the attribute vocabulary

namespace {

// Read only in every access state; the unit follows the selected recipe's assignment, never percent.
Ref<IHartVariable> RunningBatchQuantity(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                        std::string_view label) {
  // Validity is applied before the other attributes, the same order the close-valve-1 attributes
  // procedure follows.
  RunningBatchValidity(kernel, model, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
  // The unit comes from whichever recipe the selector points at now, so it changes when another
  // recipe is selected.
  batching_quantities::SelectedRecipeQuantityUnit(kernel, obj);
  // A minimum of 0 keeps these quantities non-negative, unlike the valve closing points, whose
  // descriptions carry -1e21.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_BATCHINGINTSWITCHPOINTV1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Labels come in four language segments; French and Italian reuse the English text.
  return RunningBatchQuantity(kernel, model, obj,
                              "|en|INT. SWITCH V-1|de|INT. SCHALT. V-1|fr|INT. SWITCH V-1|it|INT. SWITCH V-1");
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RunningBatchQuantity(kernel, model, obj, "|en|BATCH SUM|de|GESAMT FÜLLMENGE|fr|BATCH SUM|it|BATCH SUM");
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUMUP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RunningBatchQuantity(kernel, model, obj,
                              "|en|BATCH UPWARDS|de|FÜLLUNG AUFWÄRTS|fr|BATCH UPWARDS|it|BATCH UPWARDS");
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGDRIPQUANTITYRAM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RunningBatchQuantity(kernel, model, obj,
                              "|en|DRIP.QUANTITY|de|NACHLAUFMENGE|fr|DRIP.QUANTITY|it|DRIP.QUANTITY");
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUMDOWN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RunningBatchQuantity(kernel, model, obj,
                              "|en|BATCH DOWNWARDS|de|FÜLLUNG ABWÄRTS|fr|BATCH DOWNWARDS|it|BATCH DOWNWARDS");
}

}  // namespace tarvelo::batching_recipes
