// The five quantities of the batch in progress, read only, in the unit of the selected recipe's batch
// quantity: the internal switch point of valve 1, the batch sum, the quantities batched upwards and
// downwards, and the drip quantity. They differ only in their labels.
#pragma once

#include "batching_recipes/batch_control.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_BATCHINGINTSWITCHPOINTV1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUMUP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGDRIPQUANTITYRAM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUMDOWN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Their validity is that of every item of the running batch.
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGINTSWITCHPOINTV1(KernelArg kernel, ModelArg model,
                                                                      Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSUM(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSUMUP(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGDRIPQUANTITYRAM(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSUMDOWN(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}

inline constexpr frame::VariableProcedures kRunningBatchVariables[] = {
    {"BATCHINGINTSWITCHPOINTV1", ComputeVarAttrs_BATCHINGINTSWITCHPOINTV1, ComputeVarValidity_BATCHINGINTSWITCHPOINTV1},
    {"BATCHINGBATCHSUM", ComputeVarAttrs_BATCHINGBATCHSUM, ComputeVarValidity_BATCHINGBATCHSUM},
    {"BATCHINGBATCHSUMUP", ComputeVarAttrs_BATCHINGBATCHSUMUP, ComputeVarValidity_BATCHINGBATCHSUMUP},
    {"BATCHINGDRIPQUANTITYRAM", ComputeVarAttrs_BATCHINGDRIPQUANTITYRAM, ComputeVarValidity_BATCHINGDRIPQUANTITYRAM},
    {"BATCHINGBATCHSUMDOWN", ComputeVarAttrs_BATCHINGBATCHSUMDOWN, ComputeVarValidity_BATCHINGBATCHSUMDOWN},
};

inline constexpr frame::SubsystemItems kRunningBatchItems{.variables = kRunningBatchVariables};

}  // namespace tarvelo::batching_recipes
