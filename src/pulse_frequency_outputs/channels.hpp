// The two pulse/frequency channels: which of them the fitted I/O modules provide, and the operation
// mode that decides whether a channel works as a pulse, frequency or status output.
//
// Every item of a channel begins its validity with the presence test of that channel; while the channel
// is absent it is invalid and none of its further conditions is read. The helpers below are shared by
// every item file of this folder.
#pragma once

#include <string>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/procedures.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::pulse_frequency_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Operation modes of a channel.
inline constexpr int kPulseMode = 0;
inline constexpr int kFrequencyMode = 1;
inline constexpr int kStatusMode = 2;

// "<stem><n>": the item of channel n ("FREQOUTPASSIGN" and 2 give "FREQOUTPASSIGN2").
std::string Numbered(std::string_view stem, int n);

// Channel 1 exists while slot 2 or slot 3 holds a pulse/frequency module, channel 2 only while both
// do; both slot codes are read every time.
bool ChannelPresent(KernelArg kernel, int n);

// The validity steps of a channel item: True, then the presence test, then (only while the channel is
// present) the item's own condition.
template <class Condition>
Ref<IHartVariable>& ChannelValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj, Condition&& condition) {
  frame::SetValidity(obj, true);
  frame::SetValidity(obj, frame::If(ChannelPresent(kernel, n), condition));
  return obj;
}

// ---- Operation mode and terminal number ----

Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPOPERATIONMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPOPERATIONMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPOPERATIONMODE1(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPOPERATIONMODE2(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

inline constexpr frame::VariableProcedures kChannelVariables[] = {
    {"PULSEFREQOUTPOPERATIONMODE1", ComputeVarAttrs_PULSEFREQOUTPOPERATIONMODE1,
     ComputeVarValidity_PULSEFREQOUTPOPERATIONMODE1},
    {"PULSEFREQOUTPOPERATIONMODE2", ComputeVarAttrs_PULSEFREQOUTPOPERATIONMODE2,
     ComputeVarValidity_PULSEFREQOUTPOPERATIONMODE2},
    {"PULSEFREQOUTPTERMINALNO1", ComputeVarAttrs_PULSEFREQOUTPTERMINALNO1, ComputeVarValidity_PULSEFREQOUTPTERMINALNO1},
    {"PULSEFREQOUTPTERMINALNO2", ComputeVarAttrs_PULSEFREQOUTPTERMINALNO2, ComputeVarValidity_PULSEFREQOUTPTERMINALNO2},
};

inline constexpr frame::SubsystemItems kChannelItems{.variables = kChannelVariables};

}  // namespace tarvelo::pulse_frequency_outputs
