/*
 * Attribute and validity procedures for recipe k's compensation settings. The compensation mode is
 * valid while recipe k is in use, the calculation mode and averaging range only in RecipeValid's
 * compensated form; each attribute procedure runs its validity step first, then classes, label,
 * lock-dependent handling and type.
 */
#include "batching_recipes/compensation.hpp"

#include "batching_recipes/recipe_rules.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_recipes {

using namespace frame;  // the attribute vocabulary

// The true set first is overwritten by the recipe rule in the in-use form.
Ref<IHartVariable> RecipeInUseValidity(KernelArg kernel, Ref<IHartVariable>& obj, int k) {
  SetValidity(obj, true);
  SetValidity(obj, RecipeValid(kernel, k, RecipeForm::kInUse));
  return obj;
}

// Same pattern with the compensated form, which gates the settings below.
Ref<IHartVariable> CompensatedValidity(KernelArg kernel, Ref<IHartVariable>& obj, int k) {
  SetValidity(obj, true);
  SetValidity(obj, RecipeValid(kernel, k, RecipeForm::kCompensated));
  return obj;
}

// Writable under the lock rule, with codes 0 to 2 for OFF and the two modes.
Ref<IHartVariable> CompensationModeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  RecipeInUseValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|COMPENSAT. MODE|de|KORREKTUR MODUS|fr|COMPENSAT. MODE|it|COMPENSAT. MODE");
  LockDependentHandling(kernel, model, obj);
  // The calculation settings of the recipe appear or vanish with it.
  PostEditActions(obj, {"give_update_notice"});
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"), Entry(1, "|en|MODE 1|de|MODUS 1|fr|MODE 1|it|MODO 1"),
       Entry(2, "|en|MODE 2|de|MODUS 2|fr|MODE 2|it|MODO 2")});
  return obj;
}

Ref<IHartVariable> CalculationModeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  CompensatedValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|CALCULATION MODE|de|NACHLAUFKORREKT.|fr|CALCULATION MODE|it|CALCULATION MODE");
  LockDependentHandling(kernel, model, obj);
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|ALL|de|ALLE|fr|ALL|it|ALL"), Entry(1, "|en|SELECTION|de|AUSWAHL|fr|SELECTION|it|SELECTION")});
  return obj;
}

Ref<IHartVariable> CalculationRangeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  CompensatedValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|AVERAGING DRIP|de|BERECH. NACHLAUF|fr|AVERAGING DRIP|it|AVERAGING DRIP");
  LockDependentHandling(kernel, model, obj);
  // The number of batches the drip is averaged over; the device keeps it as a float.
  SetUnit(obj, "|en|Cycle");
  // The accepted range is 0 to 100; for example, a value of 20 averages the drip over 20 batches.
  FloatType(obj, {.format = "7.6f", .range = {.min = 0, .max = 100}});
  return obj;
}

}  // namespace tarvelo::batching_recipes
