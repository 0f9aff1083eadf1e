// The switch-on and switch-off values of the two pulse/frequency outputs working as status outputs.
//
// A status output is a limit switch like a relay: its thresholds are entered in the unit of the value
// its status assignment watches, and exist only in status mode with a limit assigned.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::pulse_frequency_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_STATEOUTPONVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPOFFVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPONVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPOFFVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartVariable> ComputeVarValidity_STATEOUTPONVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPOFFVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPONVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPOFFVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

inline constexpr frame::VariableProcedures kStatusValueVariables[] = {
    {"STATEOUTPONVAL1", ComputeVarAttrs_STATEOUTPONVAL1, ComputeVarValidity_STATEOUTPONVAL1},
    {"STATEOUTPOFFVAL1", ComputeVarAttrs_STATEOUTPOFFVAL1, ComputeVarValidity_STATEOUTPOFFVAL1},
    {"STATEOUTPONVAL2", ComputeVarAttrs_STATEOUTPONVAL2, ComputeVarValidity_STATEOUTPONVAL2},
    {"STATEOUTPOFFVAL2", ComputeVarAttrs_STATEOUTPOFFVAL2, ComputeVarValidity_STATEOUTPOFFVAL2},
};

inline constexpr frame::SubsystemItems kStatusValueItems{.variables = kStatusValueVariables};

}  // namespace tarvelo::pulse_frequency_outputs
