#include "batching_valves/close_valve1.hpp"

#include "batching_quantities/quantity_unit.hpp"
#include "batching_recipes/recipe_rules.hpp"
#include "batching_valves/valve_point.hpp"
#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_valves {

using namespace frame;  // the attribute vocabulary

namespace {

bool SelectedAndInUse(KernelArg kernel, int recipe) {
  return All({Eq(kernel, "BATCHINGBATCHSELECTOR", recipe - 1),
              Ne(kernel, batching_recipes::RecipeItem("BATCHINGASSIGN", recipe), 0)});
}

}  // namespace

// Offered while the selected recipe is in use. This item's own condition tests the batching option in
// the recipe-1 term only: with recipe 2 to 6 selected and in use it holds whatever the option says.
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, Any({All({Eq(kernel, "BATCHINGBATCHSELECTOR", 0), Ne(kernel, "BATCHINGASSIGN1", 0),
                             Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1)}),
                        SelectedAndInUse(kernel, 2), SelectedAndInUse(kernel, 3), SelectedAndInUse(kernel, 4),
                        SelectedAndInUse(kernel, 5), SelectedAndInUse(kernel, 6)}));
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
