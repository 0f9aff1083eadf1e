/*
 * Sets up the switch-on and switch-off value variables of both relays. Each variable gets one
 * SwitchValue descriptor naming the relay's presence test, its assignment variable and its side.
 * The variable's attribute procedure and its validity procedure pass that same descriptor to the
 * shared limit_switch builders, so the two read the same presence test, assignment variable and
 * side.
 */
#include "relay_outputs/relay_values.hpp"

#include "frame/conditions.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::relay_outputs {

namespace {

// A relay has no operation mode: its values depend on its presence and its assignment only.
constexpr SwitchValue kOnValue1{frame::HasRelayOutput1, {}, "STATERELOUTPASSIGN1", SwitchSide::kOn};
// Differs from kOnValue1 only in the side.
constexpr SwitchValue kOffValue1{frame::HasRelayOutput1, {}, "STATERELOUTPASSIGN1", SwitchSide::kOff};
// Relay 2 substitutes its own presence test and assignment variable.
constexpr SwitchValue kOnValue2{frame::HasRelayOutput2, {}, "STATERELOUTPASSIGN2", SwitchSide::kOn};
constexpr SwitchValue kOffValue2{frame::HasRelayOutput2, {}, "STATERELOUTPASSIGN2", SwitchSide::kOff};

}  // namespace

// The model argument reaches only the attribute builder; validity is computed from the kernel
// alone.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALON1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SwitchValueAttrs(kernel, model, obj, kOnValue1);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALOFF1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SwitchValueAttrs(kernel, model, obj, kOffValue1);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALON2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SwitchValueAttrs(kernel, model, obj, kOnValue2);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPVALOFF2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SwitchValueAttrs(kernel, model, obj, kOffValue2);
}

Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALON1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchValueValidity(kernel, obj, kOnValue1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALOFF1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchValueValidity(kernel, obj, kOffValue1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALON2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchValueValidity(kernel, obj, kOnValue2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPVALOFF2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchValueValidity(kernel, obj, kOffValue2);
}

}  // namespace tarvelo::relay_outputs
