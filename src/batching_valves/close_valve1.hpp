// The closing point of valve 1 in the running batch: one read-only value of the device that follows
// whichever recipe is selected, in its quantity unit or in percent.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_valves {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

inline constexpr frame::VariableProcedures kCloseValve1Variables[] = {
    {"BATCHINGCLOSEVALVE1", ComputeVarAttrs_BATCHINGCLOSEVALVE1, ComputeVarValidity_BATCHINGCLOSEVALVE1},
};

}  // namespace tarvelo::batching_valves
