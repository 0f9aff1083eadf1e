// The value range of the pulse/frequency outputs in frequency mode: the values that belong to the
// start and the end frequency, in the unit of the quantity the frequency assignment selects.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::pulse_frequency_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures of the range start and end values. The trailing digit is the channel.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Validity procedures. The model argument is declared but not used by their definitions.
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each variable name is paired with its attribute and validity procedures, and the name must match
// the procedure suffix.
inline constexpr frame::VariableProcedures kScaleValueVariables[] = {
    {"FREQOUTPSTARTVAL1", ComputeVarAttrs_FREQOUTPSTARTVAL1, ComputeVarValidity_FREQOUTPSTARTVAL1},
    {"FREQOUTPENDVAL1", ComputeVarAttrs_FREQOUTPENDVAL1, ComputeVarValidity_FREQOUTPENDVAL1},
    {"FREQOUTPSTARTVAL2", ComputeVarAttrs_FREQOUTPSTARTVAL2, ComputeVarValidity_FREQOUTPSTARTVAL2},
    {"FREQOUTPENDVAL2", ComputeVarAttrs_FREQOUTPENDVAL2, ComputeVarValidity_FREQOUTPENDVAL2},
};

// Only variables are set. The range values add no menus or relations through this bundle.
inline constexpr frame::SubsystemItems kScaleValueItems{.variables = kScaleValueVariables};

}  // namespace tarvelo::pulse_frequency_outputs
