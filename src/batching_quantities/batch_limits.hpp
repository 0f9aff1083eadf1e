// Each recipe's minimum and maximum batch quantity: fixed limits of their own, in the unit of the
// assigned flow or in percent.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMINBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMINBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGMAXBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGMAXBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

inline constexpr frame::VariableProcedures kBatchLimitVariables[] = {
    {"BATCHINGMINBATCHQTY1", ComputeVarAttrs_BATCHINGMINBATCHQTY1, ComputeVarValidity_BATCHINGMINBATCHQTY1},
    {"BATCHINGMINBATCHQTY2", ComputeVarAttrs_BATCHINGMINBATCHQTY2, ComputeVarValidity_BATCHINGMINBATCHQTY2},
    {"BATCHINGMINBATCHQTY3", ComputeVarAttrs_BATCHINGMINBATCHQTY3, ComputeVarValidity_BATCHINGMINBATCHQTY3},
    {"BATCHINGMINBATCHQTY4", ComputeVarAttrs_BATCHINGMINBATCHQTY4, ComputeVarValidity_BATCHINGMINBATCHQTY4},
    {"BATCHINGMINBATCHQTY5", ComputeVarAttrs_BATCHINGMINBATCHQTY5, ComputeVarValidity_BATCHINGMINBATCHQTY5},
    {"BATCHINGMINBATCHQTY6", ComputeVarAttrs_BATCHINGMINBATCHQTY6, ComputeVarValidity_BATCHINGMINBATCHQTY6},
    {"BATCHINGMAXBATCHQTY1", ComputeVarAttrs_BATCHINGMAXBATCHQTY1, ComputeVarValidity_BATCHINGMAXBATCHQTY1},
    {"BATCHINGMAXBATCHQTY2", ComputeVarAttrs_BATCHINGMAXBATCHQTY2, ComputeVarValidity_BATCHINGMAXBATCHQTY2},
    {"BATCHINGMAXBATCHQTY3", ComputeVarAttrs_BATCHINGMAXBATCHQTY3, ComputeVarValidity_BATCHINGMAXBATCHQTY3},
    {"BATCHINGMAXBATCHQTY4", ComputeVarAttrs_BATCHINGMAXBATCHQTY4, ComputeVarValidity_BATCHINGMAXBATCHQTY4},
    {"BATCHINGMAXBATCHQTY5", ComputeVarAttrs_BATCHINGMAXBATCHQTY5, ComputeVarValidity_BATCHINGMAXBATCHQTY5},
    {"BATCHINGMAXBATCHQTY6", ComputeVarAttrs_BATCHINGMAXBATCHQTY6, ComputeVarValidity_BATCHINGMAXBATCHQTY6},
};

}  // namespace tarvelo::batching_quantities
