// Each recipe's batch quantity and fixed compensation quantity: always in the unit of the assigned
// flow, also while the recipe takes its other quantities in percent.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY1(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY2(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY3(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY4(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY5(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCOMPENSATIONQTY6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCOMPENSATIONQTY6(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);

inline constexpr frame::VariableProcedures kBatchQuantityVariables[] = {
    {"BATCHINGBATCHQTY1", ComputeVarAttrs_BATCHINGBATCHQTY1, ComputeVarValidity_BATCHINGBATCHQTY1},
    {"BATCHINGBATCHQTY2", ComputeVarAttrs_BATCHINGBATCHQTY2, ComputeVarValidity_BATCHINGBATCHQTY2},
    {"BATCHINGBATCHQTY3", ComputeVarAttrs_BATCHINGBATCHQTY3, ComputeVarValidity_BATCHINGBATCHQTY3},
    {"BATCHINGBATCHQTY4", ComputeVarAttrs_BATCHINGBATCHQTY4, ComputeVarValidity_BATCHINGBATCHQTY4},
    {"BATCHINGBATCHQTY5", ComputeVarAttrs_BATCHINGBATCHQTY5, ComputeVarValidity_BATCHINGBATCHQTY5},
    {"BATCHINGBATCHQTY6", ComputeVarAttrs_BATCHINGBATCHQTY6, ComputeVarValidity_BATCHINGBATCHQTY6},
    {"BATCHINGCOMPENSATIONQTY1", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY1, ComputeVarValidity_BATCHINGCOMPENSATIONQTY1},
    {"BATCHINGCOMPENSATIONQTY2", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY2, ComputeVarValidity_BATCHINGCOMPENSATIONQTY2},
    {"BATCHINGCOMPENSATIONQTY3", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY3, ComputeVarValidity_BATCHINGCOMPENSATIONQTY3},
    {"BATCHINGCOMPENSATIONQTY4", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY4, ComputeVarValidity_BATCHINGCOMPENSATIONQTY4},
    {"BATCHINGCOMPENSATIONQTY5", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY5, ComputeVarValidity_BATCHINGCOMPENSATIONQTY5},
    {"BATCHINGCOMPENSATIONQTY6", ComputeVarAttrs_BATCHINGCOMPENSATIONQTY6, ComputeVarValidity_BATCHINGCOMPENSATIONQTY6},
};

}  // namespace tarvelo::batching_quantities
