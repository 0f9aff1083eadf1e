/*
 * Gives each recipe's progress-note quantity its attributes through the shared recipe-quantity
 * routine.
 */
#include "batching_quantities/progress_notes.hpp"

#include "batching_quantities/recipe_quantity.hpp"

namespace tarvelo::batching_quantities {

namespace {

// Class flag 9, percent unit in %-input, lower limit 0.
const QuantityFamily kProgressNote{"|en|PROGRESS NOTE|de|FÜLLFORTSCHRITT|fr|PROGRESS NOTE|it|PROGRESS NOTE", true, true,
                                   0};

}  // namespace

Ref<IHartVariable> ProgressNoteAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  return RecipeQuantityAttrs(kernel, model, obj, k, kProgressNote);
}

}  // namespace tarvelo::batching_quantities
