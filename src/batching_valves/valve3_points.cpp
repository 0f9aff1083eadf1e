/*
 * Defines the opening and closing points of valve 3 for recipes 1 to 6, twelve items in all. Each
 * procedure forwards to ValvePointAttrs or ValvePointValidity with its recipe index and one of two
 * shared descriptions, kOpenValve3 or kCloseValve3. Both carry the form kThreeStage, where the
 * valve 2 points use kTwoStage and valve 1's opening point uses kInUse. Attributes procedures pass
 * model on; validity procedures drop it.
 */
#include "batching_valves/valve3_points.hpp"

#include "batching_valves/valve_point.hpp"

namespace tarvelo::batching_valves {

namespace {

using batching_recipes::RecipeForm;

// Form kThreeStage with a last value of 0, the same as every opening point; only the form and the
// label set it apart from kOpenValve2.
const ValvePointFamily kOpenValve3{RecipeForm::kThreeStage,
                                   "|en|OPEN VALVE 3|de|öFFNEN VENTIL 3|fr|OPEN VALVE 3|it|OPEN VALVE 3", 0};
// A closing point may be negative; an opening point may not.
const ValvePointFamily kCloseValve3{RecipeForm::kThreeStage,
                                    "|en|CLOSE VALVE 3|de|SCHLIESSEN V-3|fr|CLOSE VALVE 3|it|CLOSE VALVE 3", -1e21};

}  // namespace

// ---- BATCHINGOPENVALVE3k ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE31(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The index is the item name's last digit: BATCHINGOPENVALVE31 is valve 3 of recipe 1.
  return ValvePointAttrs(kernel, model, obj, 1, kOpenValve3);
}
// Validity gets the same index and description as the attributes procedure above, so the two agree
// on recipe and form.
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE31(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 1, kOpenValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE32(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 2, kOpenValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE32(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 2, kOpenValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE33(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 3, kOpenValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE33(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 3, kOpenValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE34(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 4, kOpenValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE34(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 4, kOpenValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE35(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 5, kOpenValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE35(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 5, kOpenValve3);
}
// Recipe 6 ends the opening block; the closing block repeats indexes 1 to 6 with kCloseValve3.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE36(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 6, kOpenValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE36(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 6, kOpenValve3);
}

// ---- BATCHINGCLOSEVALVE3k ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE31(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Same index as BATCHINGOPENVALVE31; only the description changes, which gives the closing label
  // and the last value -1e21.
  return ValvePointAttrs(kernel, model, obj, 1, kCloseValve3);
}
// Both points of recipe 1 pass the same form kThreeStage to ValvePointValidity, differing only in
// label and last value.
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE31(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 1, kCloseValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE32(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 2, kCloseValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE32(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 2, kCloseValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE33(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 3, kCloseValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE33(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 3, kCloseValve3);
}
// Every pair here differs from its neighbours only in the index; a wrong digit would give the item
// another recipe's settings.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE34(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 4, kCloseValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE34(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 4, kCloseValve3);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE35(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 5, kCloseValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE35(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 5, kCloseValve3);
}
// Recipe 6, the last closing point; no index in this file goes above 6.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE36(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 6, kCloseValve3);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE36(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // The last validity procedure, for valve 3 of recipe 6; like the others it ignores model.
  return ValvePointValidity(kernel, obj, 6, kCloseValve3);
}

}  // namespace tarvelo::batching_valves
