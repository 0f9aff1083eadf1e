/*
 * Implements the validity and attribute steps shared by every recipe quantity, with the
 * QuantityFamily fields choosing classes, label, unit rule and lower limit.
 */
#include "batching_quantities/recipe_quantity.hpp"

#include "batching_quantities/quantity_unit.hpp"
#include "batching_recipes/recipe_rules.hpp"

namespace tarvelo::batching_quantities {

using namespace frame;  // the attribute vocabulary

Ref<IHartVariable> RecipeQuantityValidity(KernelArg kernel, Ref<IHartVariable>& obj, int recipe) {
  // Validity is set true first and then overwritten by the recipe rule for the in-use form.
  SetValidity(obj, true);
  SetValidity(obj, batching_recipes::RecipeValid(kernel, recipe, batching_recipes::RecipeForm::kInUse));
  return obj;
}

Ref<IHartVariable> RecipeQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int recipe,
                                       const QuantityFamily& family) {
  RecipeQuantityValidity(kernel, obj, recipe);
  if (family.class9) {
    SetClasses(kernel, model, obj, {2, 9});
  } else {
    SetClasses(kernel, model, obj, {2});
  }
  SetLabel(obj, family.label);
  LockDependentHandling(kernel, model, obj);
  if (family.percent_in_percent_input) {
    QuantityOrPercentUnit(kernel, obj, recipe);
  } else {
    QuantityUnit(kernel, obj, recipe);
  }
  // The upper limit is 1e21 for every family; only the lower limit varies.
  FloatType(obj, {.format = "5.4f", .range = {.min = family.lower_limit, .max = 1e21}});
  return obj;
}

}  // namespace tarvelo::batching_quantities
