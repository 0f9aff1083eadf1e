/*
 * Fills in a recipe's valve switch point from the fields of a ValvePointFamily. Validity comes
 * from the recipe rules for the family's form, then classes, label, lock handling, unit and a
 * float type bounded below by the family's limit.
 */
#include "batching_valves/valve_point.hpp"

#include "batching_quantities/quantity_unit.hpp"

namespace tarvelo::batching_valves {

using namespace frame;  // the attribute vocabulary

Ref<IHartVariable> ValvePointValidity(KernelArg kernel, Ref<IHartVariable>& obj, int recipe,
                                      const ValvePointFamily& family) {
  SetValidity(obj, true);
  SetValidity(obj, batching_recipes::RecipeValid(kernel, recipe, family.validity));
  return obj;
}

Ref<IHartVariable> ValvePointAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int recipe,
                                   const ValvePointFamily& family) {
  // Validity is set first and its result is not checked, so an invalid point still gets every
  // other attribute.
  ValvePointValidity(kernel, obj, recipe, family);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, family.label);
  LockDependentHandling(kernel, model, obj);
  batching_quantities::QuantityOrPercentUnit(kernel, obj, recipe);
  ValvePointType(obj, family.lower_limit);
  return obj;
}

void ValvePointType(const Ref<IHartVariable>& obj, const frame::Number& lower_limit) {
  FloatType(obj, {.format = "5.4f", .range = {.min = lower_limit, .max = 1e21}});
}

}  // namespace tarvelo::batching_valves
