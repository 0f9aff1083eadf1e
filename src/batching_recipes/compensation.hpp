// How each recipe compensates the drip of a batch: the compensation mode and, while it is not OFF, the
// calculation mode and the averaging range. Per recipe k, written once and instantiated:
// ComputeVarAttrs_BATCHINGCALCULATIONMODE<2> is the attributes procedure of BATCHINGCALCULATIONMODE2.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Sets the attributes of recipe k's compensation mode, k being 1..6 from the templates below. Its
// value is what RecipeValid's kCompensated form tests (BATCHINGCOMPENSATIONMODEk != 0), so it
// decides whether the calculation mode and range of the same recipe exist.
Ref<IHartVariable> CompensationModeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Sets the attributes of recipe k's calculation mode; the item is shown only while the recipe is
// compensated, through its validity procedure below.
Ref<IHartVariable> CalculationModeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Sets the attributes of recipe k's averaging range; its validity is the same compensated
// condition as the calculation mode's.
Ref<IHartVariable> CalculationRangeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);
// Recipe k selected and in use.
Ref<IHartVariable> RecipeInUseValidity(KernelArg kernel, Ref<IHartVariable>& obj, int k);
// Recipe k selected, in use and compensated.
Ref<IHartVariable> CompensatedValidity(KernelArg kernel, Ref<IHartVariable>& obj, int k);

// K is a template argument so that each table row gets its own procedure with the three-argument
// signature the table needs; the shared body receives it as the run-time k.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CompensationModeAttrs(kernel, model, obj, K);
}
// The mode takes the in-use validity, not the compensated one: the compensated form includes mode
// != 0, so using it here would hide the mode exactly when it is OFF.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONMODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeInUseValidity(kernel, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCALCULATIONMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CalculationModeAttrs(kernel, model, obj, K);
}
// Valid only while recipe K is selected, in use and compensated; e.g. K = 2 with selector 1,
// BATCHINGASSIGN2 = 2 and BATCHINGCOMPENSATIONMODE2 = 0 gives invalid. The model argument is not
// used by any validity procedure here, hence it is unnamed.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGCALCULATIONMODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return CompensatedValidity(kernel, obj, K);
}
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCALCULATIONRANGE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CalculationRangeAttrs(kernel, model, obj, K);
}
// Same condition as the calculation mode, so the range and the calculation mode always appear and
// disappear together.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGCALCULATIONRANGE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return CompensatedValidity(kernel, obj, K);
}

// The name pairs each procedure with its variable; the digit at the end of each name must match
// the template argument, since nothing checks it. Rows run family by family, recipes 1..6 in each,
// 18 in all.
inline constexpr frame::VariableProcedures kCompensationVariables[] = {
    {"BATCHINGCOMPENSATIONMODE1", ComputeVarAttrs_BATCHINGCOMPENSATIONMODE<1>,
     ComputeVarValidity_BATCHINGCOMPENSATIONMODE<1>},
    {"BATCHINGCOMPENSATIONMODE2", ComputeVarAttrs_BATCHINGCOMPENSATIONMODE<2>,
     ComputeVarValidity_BATCHINGCOMPENSATIONMODE<2>},
    {"BATCHINGCOMPENSATIONMODE3", ComputeVarAttrs_BATCHINGCOMPENSATIONMODE<3>,
     ComputeVarValidity_BATCHINGCOMPENSATIONMODE<3>},
    {"BATCHINGCOMPENSATIONMODE4", ComputeVarAttrs_BATCHINGCOMPENSATIONMODE<4>,
     ComputeVarValidity_BATCHINGCOMPENSATIONMODE<4>},
    {"BATCHINGCOMPENSATIONMODE5", ComputeVarAttrs_BATCHINGCOMPENSATIONMODE<5>,
     ComputeVarValidity_BATCHINGCOMPENSATIONMODE<5>},
    {"BATCHINGCOMPENSATIONMODE6", ComputeVarAttrs_BATCHINGCOMPENSATIONMODE<6>,
     ComputeVarValidity_BATCHINGCOMPENSATIONMODE<6>},
    {"BATCHINGCALCULATIONMODE1", ComputeVarAttrs_BATCHINGCALCULATIONMODE<1>,
     ComputeVarValidity_BATCHINGCALCULATIONMODE<1>},
    {"BATCHINGCALCULATIONMODE2", ComputeVarAttrs_BATCHINGCALCULATIONMODE<2>,
     ComputeVarValidity_BATCHINGCALCULATIONMODE<2>},
    {"BATCHINGCALCULATIONMODE3", ComputeVarAttrs_BATCHINGCALCULATIONMODE<3>,
     ComputeVarValidity_BATCHINGCALCULATIONMODE<3>},
    {"BATCHINGCALCULATIONMODE4", ComputeVarAttrs_BATCHINGCALCULATIONMODE<4>,
     ComputeVarValidity_BATCHINGCALCULATIONMODE<4>},
    {"BATCHINGCALCULATIONMODE5", ComputeVarAttrs_BATCHINGCALCULATIONMODE<5>,
     ComputeVarValidity_BATCHINGCALCULATIONMODE<5>},
    {"BATCHINGCALCULATIONMODE6", ComputeVarAttrs_BATCHINGCALCULATIONMODE<6>,
     ComputeVarValidity_BATCHINGCALCULATIONMODE<6>},
    {"BATCHINGCALCULATIONRANGE1", ComputeVarAttrs_BATCHINGCALCULATIONRANGE<1>,
     ComputeVarValidity_BATCHINGCALCULATIONRANGE<1>},
    {"BATCHINGCALCULATIONRANGE2", ComputeVarAttrs_BATCHINGCALCULATIONRANGE<2>,
     ComputeVarValidity_BATCHINGCALCULATIONRANGE<2>},
    {"BATCHINGCALCULATIONRANGE3", ComputeVarAttrs_BATCHINGCALCULATIONRANGE<3>,
     ComputeVarValidity_BATCHINGCALCULATIONRANGE<3>},
    {"BATCHINGCALCULATIONRANGE4", ComputeVarAttrs_BATCHINGCALCULATIONRANGE<4>,
     ComputeVarValidity_BATCHINGCALCULATIONRANGE<4>},
    {"BATCHINGCALCULATIONRANGE5", ComputeVarAttrs_BATCHINGCALCULATIONRANGE<5>,
     ComputeVarValidity_BATCHINGCALCULATIONRANGE<5>},
    {"BATCHINGCALCULATIONRANGE6", ComputeVarAttrs_BATCHINGCALCULATIONRANGE<6>,
     ComputeVarValidity_BATCHINGCALCULATIONRANGE<6>},
};

// Only the variable table is set; the subsystem's list kParts in items.hpp joins it with the other
// files' tables.
inline constexpr frame::SubsystemItems kCompensationItems{.variables = kCompensationVariables};

}  // namespace tarvelo::batching_recipes
