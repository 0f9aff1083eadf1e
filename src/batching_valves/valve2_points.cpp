/*
 * Defines the opening and closing points of valve 2 for recipes 1 to 6: twelve items and
 * twenty-four procedures. Each procedure forwards to ValvePointAttrs or ValvePointValidity with
 * its recipe index and one of two shared descriptions. Both descriptions carry the form kTwoStage,
 * so a recipe's two points follow the same form and differ only in label and last value.
 * Attributes procedures pass model on; validity procedures drop it.
 */
#include "batching_valves/valve2_points.hpp"

#include "batching_valves/valve_point.hpp"

namespace tarvelo::batching_valves {

namespace {

using batching_recipes::RecipeForm;

// Form kTwoStage, where valve 1's opening point uses kInUse. The last value 0 matches every other
// opening point.
const ValvePointFamily kOpenValve2{RecipeForm::kTwoStage,
                                   "|en|OPEN VALVE 2|de|öFFNEN VENTIL 2|fr|OPEN VALVE 2|it|OPEN VALVE 2", 0};
// A closing point may be negative; an opening point may not.
const ValvePointFamily kCloseValve2{RecipeForm::kTwoStage,
                                    "|en|CLOSE VALVE 2|de|SCHLIESSEN V-2|fr|CLOSE VALVE 2|it|CLOSE VALVE 2", -1e21};

}  // namespace

// ---- BATCHINGOPENVALVE2k ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The recipe index is the item name's last digit: BATCHINGOPENVALVE21 is valve 2 of recipe 1.
  return ValvePointAttrs(kernel, model, obj, 1, kOpenValve2);
}
// Validity gets the same index and description as the attributes procedure, so both agree on the
// recipe and the form.
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE21(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 1, kOpenValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 2, kOpenValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE22(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 2, kOpenValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE23(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 3, kOpenValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE23(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 3, kOpenValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE24(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 4, kOpenValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE24(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 4, kOpenValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE25(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 5, kOpenValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE25(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 5, kOpenValve2);
}
// Recipe 6 ends the opening block; the closing block below repeats indexes 1 to 6 with
// kCloseValve2.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE26(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 6, kOpenValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE26(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 6, kOpenValve2);
}

// ---- BATCHINGCLOSEVALVE2k ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Same index as BATCHINGOPENVALVE21. Swapping kOpenValve2 for kCloseValve2 changes only the
  // label and the last value, which becomes -1e21; nothing else passed here differs.
  return ValvePointAttrs(kernel, model, obj, 1, kCloseValve2);
}
// Passes exactly what BATCHINGOPENVALVE21's validity passes except the description, and the two
// descriptions share the form kTwoStage.
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE21(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 1, kCloseValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 2, kCloseValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE22(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 2, kCloseValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE23(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 3, kCloseValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE23(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 3, kCloseValve2);
}
// Each pair differs from its neighbours only in the index; a mistyped index would give this item
// the settings of another recipe.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE24(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 4, kCloseValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE24(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 4, kCloseValve2);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE25(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 5, kCloseValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE25(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 5, kCloseValve2);
}
// Recipe 6, the last closing point; the index never exceeds 6 in this file.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE26(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 6, kCloseValve2);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE26(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Validity of the last item; it returns whatever ValvePointValidity returns for recipe 6.
  return ValvePointValidity(kernel, obj, 6, kCloseValve2);
}

}  // namespace tarvelo::batching_valves
