// Each recipe's progress-note quantity, in the unit of the assigned flow or in percent.
#pragma once

#include "batching_quantities/recipe_quantity.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// What recipe k's procedures do; the named procedures below only fix k.
Ref<IHartVariable> ProgressNoteAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k);

// K is recipe 1 to 6, fixed per instantiation so the function fits the table's three-argument
// procedure type.
template <int K>
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Example: with recipe 5 at input format 0 and assigned to code 2, the unit is the mass unit's
  // text.
  return ProgressNoteAttrs(kernel, model, obj, K);
}
// Same in-use validity as the attribute procedure's first step; the model is not read.
template <int K>
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RecipeQuantityValidity(kernel, obj, K);
}

// Six entries, one per recipe; unlike the batch quantity, these switch to the percent unit when
// recipe K's input format is not 0, and the assignment is then not read.
inline constexpr frame::VariableProcedures kProgressNoteVariables[] = {
    {"BATCHINGPROGRESSNOTEQTY1", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY<1>,
     ComputeVarValidity_BATCHINGPROGRESSNOTEQTY<1>},
    {"BATCHINGPROGRESSNOTEQTY2", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY<2>,
     ComputeVarValidity_BATCHINGPROGRESSNOTEQTY<2>},
    {"BATCHINGPROGRESSNOTEQTY3", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY<3>,
     ComputeVarValidity_BATCHINGPROGRESSNOTEQTY<3>},
    {"BATCHINGPROGRESSNOTEQTY4", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY<4>,
     ComputeVarValidity_BATCHINGPROGRESSNOTEQTY<4>},
    {"BATCHINGPROGRESSNOTEQTY5", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY<5>,
     ComputeVarValidity_BATCHINGPROGRESSNOTEQTY<5>},
    {"BATCHINGPROGRESSNOTEQTY6", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY<6>,
     ComputeVarValidity_BATCHINGPROGRESSNOTEQTY<6>},
};

}  // namespace tarvelo::batching_quantities
