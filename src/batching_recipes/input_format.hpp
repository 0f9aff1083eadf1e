// Three settings of each recipe: its input format (quantities and valve points as values or in
// percent), its number of valve stages and its maximum batch time. Per recipe k, written once and
// instantiated: ComputeVarAttrs_BATCHINGBATCHSTAGES<3> is the attributes procedure of BATCHINGBATCHSTAGES3.
#pragma once

#include "batching_recipes/compensation.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Applies recipe k's in-use validity, then class 2, the label, lock handling, a give_update_notice
// after edits and two entries, 0 VALUE-INPUT and 1 %-INPUT. RecipeInUseValidity is declared in
// compensation.hpp, which this header includes.
Ref<IHartVariable> InputFormatAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Entry 0 is always offered; 1 only with relay output 2; 2 only when ThreeValveModules holds and
// service access is on. Example: relay 2 and pulse/frequency output 1 fitted, no service access,
// gives entries 0 and 1.
Ref<IHartVariable> BatchStagesAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// A float in seconds, shown as 5.0f and limited to 0..30000, valid under the same in-use
// condition.
Ref<IHartVariable> MaxBatchTimeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);

// The fitted I/O modules can switch three valves: valve 1 on a relay output, valves 2 and 3 on a second
// relay output or on the status outputs of the pulse/frequency outputs.
bool ThreeValveModules(KernelArg kernel);

// Each template fixes the recipe number at compile time and forwards to the shared body; K must be
// 1..6 to match an existing recipe item.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGINPUTFORMAT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return InputFormatAttrs(kernel, model, obj, K);
}
// All three families use the in-use validity, the same condition each attribute procedure sets as
// its first step, so validity alone and the full attributes agree.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGINPUTFORMAT(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeInUseValidity(kernel, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSTAGES(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return BatchStagesAttrs(kernel, model, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSTAGES(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeInUseValidity(kernel, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHTIME(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MaxBatchTimeAttrs(kernel, model, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHTIME(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeInUseValidity(kernel, obj, K);
}

// 18 rows, family by family; the name's last digit and the template argument must agree.
inline constexpr frame::VariableProcedures kInputFormatVariables[] = {
    {"BATCHINGINPUTFORMAT1", ComputeVarAttrs_BATCHINGINPUTFORMAT<1>, ComputeVarValidity_BATCHINGINPUTFORMAT<1>},
    {"BATCHINGINPUTFORMAT2", ComputeVarAttrs_BATCHINGINPUTFORMAT<2>, ComputeVarValidity_BATCHINGINPUTFORMAT<2>},
    {"BATCHINGINPUTFORMAT3", ComputeVarAttrs_BATCHINGINPUTFORMAT<3>, ComputeVarValidity_BATCHINGINPUTFORMAT<3>},
    {"BATCHINGINPUTFORMAT4", ComputeVarAttrs_BATCHINGINPUTFORMAT<4>, ComputeVarValidity_BATCHINGINPUTFORMAT<4>},
    {"BATCHINGINPUTFORMAT5", ComputeVarAttrs_BATCHINGINPUTFORMAT<5>, ComputeVarValidity_BATCHINGINPUTFORMAT<5>},
    {"BATCHINGINPUTFORMAT6", ComputeVarAttrs_BATCHINGINPUTFORMAT<6>, ComputeVarValidity_BATCHINGINPUTFORMAT<6>},
    {"BATCHINGBATCHSTAGES1", ComputeVarAttrs_BATCHINGBATCHSTAGES<1>, ComputeVarValidity_BATCHINGBATCHSTAGES<1>},
    {"BATCHINGBATCHSTAGES2", ComputeVarAttrs_BATCHINGBATCHSTAGES<2>, ComputeVarValidity_BATCHINGBATCHSTAGES<2>},
    {"BATCHINGBATCHSTAGES3", ComputeVarAttrs_BATCHINGBATCHSTAGES<3>, ComputeVarValidity_BATCHINGBATCHSTAGES<3>},
    {"BATCHINGBATCHSTAGES4", ComputeVarAttrs_BATCHINGBATCHSTAGES<4>, ComputeVarValidity_BATCHINGBATCHSTAGES<4>},
    {"BATCHINGBATCHSTAGES5", ComputeVarAttrs_BATCHINGBATCHSTAGES<5>, ComputeVarValidity_BATCHINGBATCHSTAGES<5>},
    {"BATCHINGBATCHSTAGES6", ComputeVarAttrs_BATCHINGBATCHSTAGES<6>, ComputeVarValidity_BATCHINGBATCHSTAGES<6>},
    {"BATCHINGMAXBATCHTIME1", ComputeVarAttrs_BATCHINGMAXBATCHTIME<1>, ComputeVarValidity_BATCHINGMAXBATCHTIME<1>},
    {"BATCHINGMAXBATCHTIME2", ComputeVarAttrs_BATCHINGMAXBATCHTIME<2>, ComputeVarValidity_BATCHINGMAXBATCHTIME<2>},
    {"BATCHINGMAXBATCHTIME3", ComputeVarAttrs_BATCHINGMAXBATCHTIME<3>, ComputeVarValidity_BATCHINGMAXBATCHTIME<3>},
    {"BATCHINGMAXBATCHTIME4", ComputeVarAttrs_BATCHINGMAXBATCHTIME<4>, ComputeVarValidity_BATCHINGMAXBATCHTIME<4>},
    {"BATCHINGMAXBATCHTIME5", ComputeVarAttrs_BATCHINGMAXBATCHTIME<5>, ComputeVarValidity_BATCHINGMAXBATCHTIME<5>},
    {"BATCHINGMAXBATCHTIME6", ComputeVarAttrs_BATCHINGMAXBATCHTIME<6>, ComputeVarValidity_BATCHINGMAXBATCHTIME<6>},
};

// Collected with the other subsystem tables in kParts.
inline constexpr frame::SubsystemItems kInputFormatItems{.variables = kInputFormatVariables};

}  // namespace tarvelo::batching_recipes
