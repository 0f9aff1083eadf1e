// The switch-on and switch-off values of the relay outputs, in the unit of the value the relay watches.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures for relay 1, then relay 2, with the on value before the off value.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALON1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALOFF1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALON2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALOFF2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The validity procedures keep the same order and signature, so they can sit beside the attribute
// procedures in the table.
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALON1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALOFF1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALON2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALOFF2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Four entries. The name strings must match the variables the symmetry test compares against zero,
// such as STATERELOUTPVALON1 and STATERELOUTPVALOFF1.
inline constexpr frame::VariableProcedures kRelayValueVariables[] = {
    {"STATERELOUTPVALON1", ComputeVarAttrs_STATERELOUTPVALON1, ComputeVarValidity_STATERELOUTPVALON1},
    {"STATERELOUTPVALOFF1", ComputeVarAttrs_STATERELOUTPVALOFF1, ComputeVarValidity_STATERELOUTPVALOFF1},
    {"STATERELOUTPVALON2", ComputeVarAttrs_STATERELOUTPVALON2, ComputeVarValidity_STATERELOUTPVALON2},
    {"STATERELOUTPVALOFF2", ComputeVarAttrs_STATERELOUTPVALOFF2, ComputeVarValidity_STATERELOUTPVALOFF2},
};

// Registers the four value variables as one subsystem, with variables only.
inline constexpr frame::SubsystemItems kRelayValueItems{.variables = kRelayValueVariables};

}  // namespace tarvelo::relay_outputs
