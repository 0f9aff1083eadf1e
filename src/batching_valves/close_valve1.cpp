#include "batching_valves/close_valve1.hpp"

#include "batching_quantities/quantity_unit.hpp"
#include "batching_recipes/recipe_rules.hpp"
#include "batching_valves/valve_point.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_valves {

using namespace frame;  // the attribute vocabulary

// Offered while the device has batching and the selected recipe is in use, like every other value of
// the running batch: a device without the batching function has no running batch, whichever recipe the
// selector names.
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, batching_recipes::CurrentBatchValid(kernel));
  return obj;
}

// The device computes the point while the batch runs; it is never written from here.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ComputeVarValidity_BATCHINGCLOSEVALVE1(kernel, model, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|CLOSE VALVE 1|de|SCHLIESSEN V-1|fr|CLOSE VALVE 1|it|CLOSE VALVE 1");
  ReadOnlyHandling(kernel, model, obj);
  batching_quantities::SelectedRecipeQuantityOrPercentUnit(kernel, obj);
  ValvePointType(obj, 0);
  return obj;
}

}  // namespace tarvelo::batching_valves
