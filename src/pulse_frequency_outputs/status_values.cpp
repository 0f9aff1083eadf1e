/*
 * Defines the switch-on and switch-off values of status channels 1 and 2 by passing a SwitchValue
 * description to the relay outputs' limit-switch procedures. Each description names a
 * channel-presence check, the operation-mode variable, the assignment variable and the switch
 * side. The shared procedures derive both attributes and validity from that description, so all
 * the channel-specific behaviour lives in these four constants.
 */
#include "pulse_frequency_outputs/status_values.hpp"

#include "frame/conditions.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::pulse_frequency_outputs {

namespace {

using relay_outputs::SwitchSide;
using relay_outputs::SwitchValue;

// A status output switches only in operation mode 2 (STATUS).
constexpr SwitchValue kOnValue1{frame::HasPulseFreqOutput1, "PULSEFREQOUTPOPERATIONMODE1", "STATEOUTPASSIGN1",
                                SwitchSide::kOn};
// Same channel and variables as kOnValue1; only the switch side differs.
constexpr SwitchValue kOffValue1{frame::HasPulseFreqOutput1, "PULSEFREQOUTPOPERATIONMODE1", "STATEOUTPASSIGN1",
                                 SwitchSide::kOff};
// Channel 2 uses its own presence check and its own mode and assignment variables.
constexpr SwitchValue kOnValue2{frame::HasPulseFreqOutput2, "PULSEFREQOUTPOPERATIONMODE2", "STATEOUTPASSIGN2",
                                SwitchSide::kOn};
constexpr SwitchValue kOffValue2{frame::HasPulseFreqOutput2, "PULSEFREQOUTPOPERATIONMODE2", "STATEOUTPASSIGN2",
                                 SwitchSide::kOff};

}  // namespace

// The attributes come entirely from SwitchValueAttrs and this channel's description.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPONVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueAttrs(kernel, model, obj, kOnValue1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPOFFVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueAttrs(kernel, model, obj, kOffValue1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPONVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueAttrs(kernel, model, obj, kOnValue2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPOFFVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueAttrs(kernel, model, obj, kOffValue2);
}

// Validity needs no model argument: SwitchValueValidity takes only the kernel and the description.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPONVAL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueValidity(kernel, obj, kOnValue1);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPOFFVAL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueValidity(kernel, obj, kOffValue1);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPONVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueValidity(kernel, obj, kOnValue2);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPOFFVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return relay_outputs::SwitchValueValidity(kernel, obj, kOffValue2);
}

}  // namespace tarvelo::pulse_frequency_outputs
