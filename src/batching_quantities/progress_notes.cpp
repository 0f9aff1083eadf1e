#include "batching_quantities/progress_notes.hpp"

#include "batching_quantities/recipe_quantity.hpp"

namespace tarvelo::batching_quantities {

namespace {

const QuantityFamily kProgressNote{"|en|PROGRESS NOTE|de|FÜLLFORTSCHRITT|fr|PROGRESS NOTE|it|PROGRESS NOTE", true, true,
                                   0};

}  // namespace

// ---- BATCHINGPROGRESSNOTEQTYk ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 1, kProgressNote);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 2, kProgressNote);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 3, kProgressNote);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 4, kProgressNote);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY4(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 5, kProgressNote);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY5(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 5);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RecipeQuantityAttrs(kernel, model, obj, 6, kProgressNote);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY6(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, 6);
}

}  // namespace tarvelo::batching_quantities
