// Each recipe's progress-note quantity, in the unit of the assigned flow or in percent.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY1(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY2(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY3(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY4(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY5(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGPROGRESSNOTEQTY6(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);

inline constexpr frame::VariableProcedures kProgressNoteVariables[] = {
    {"BATCHINGPROGRESSNOTEQTY1", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY1, ComputeVarValidity_BATCHINGPROGRESSNOTEQTY1},
    {"BATCHINGPROGRESSNOTEQTY2", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY2, ComputeVarValidity_BATCHINGPROGRESSNOTEQTY2},
    {"BATCHINGPROGRESSNOTEQTY3", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY3, ComputeVarValidity_BATCHINGPROGRESSNOTEQTY3},
    {"BATCHINGPROGRESSNOTEQTY4", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY4, ComputeVarValidity_BATCHINGPROGRESSNOTEQTY4},
    {"BATCHINGPROGRESSNOTEQTY5", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY5, ComputeVarValidity_BATCHINGPROGRESSNOTEQTY5},
    {"BATCHINGPROGRESSNOTEQTY6", ComputeVarAttrs_BATCHINGPROGRESSNOTEQTY6, ComputeVarValidity_BATCHINGPROGRESSNOTEQTY6},
};

}  // namespace tarvelo::batching_quantities
