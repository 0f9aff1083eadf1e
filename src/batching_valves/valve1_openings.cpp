/*
 * Defines valve 1's opening point for recipes 1 to 6 as twelve thin procedures. Each forwards to
 * ValvePointAttrs or ValvePointValidity with its recipe index and the one shared description
 * kOpenValve1, so the six items differ only in that index. Attributes procedures pass model on;
 * validity procedures drop it.
 */
#include "batching_valves/valve1_openings.hpp"

#include "batching_valves/valve_point.hpp"

namespace tarvelo::batching_valves {

namespace {

using batching_recipes::RecipeForm;

// Form kInUse, where the points of valves 2 and 3 use kTwoStage and kThreeStage. Its last value is
// 0, as for every opening point, while closing points use -1e21.
const ValvePointFamily kOpenValve1{RecipeForm::kInUse,
                                   "|en|OPEN VALVE 1|de|öFFNEN VENTIL 1|fr|OPEN VALVE 1|it|OPEN VALVE 1", 0};

}  // namespace

// ---- BATCHINGOPENVALVE1k ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The index is the last digit of the item name: BATCHINGOPENVALVE11 is valve 1 of recipe 1.
  return ValvePointAttrs(kernel, model, obj, 1, kOpenValve1);
}
// Validity gets the same index and description as the attributes procedure above, so the two
// cannot disagree about which recipe the item belongs to.
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE11(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 1, kOpenValve1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 2, kOpenValve1);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE12(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 2, kOpenValve1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 3, kOpenValve1);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE13(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 3, kOpenValve1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 4, kOpenValve1);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE14(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 4, kOpenValve1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 5, kOpenValve1);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE15(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValvePointValidity(kernel, obj, 5, kOpenValve1);
}
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ValvePointAttrs(kernel, model, obj, 6, kOpenValve1);
}
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE16(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Recipe 6 is the last; no index above 6 is passed in this file.
  return ValvePointValidity(kernel, obj, 6, kOpenValve1);
}

}  // namespace tarvelo::batching_valves
