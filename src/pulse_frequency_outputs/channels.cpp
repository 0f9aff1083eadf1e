/*
 * Builds the attribute and validity procedures for the operation mode and terminal number items of
 * both pulse/frequency channels, and defines the shared Numbered and ChannelPresent helpers. Each
 * public ComputeVar procedure forwards to a helper with channel 1 or 2. Every attribute helper
 * first runs the same validity steps as the matching validity procedure, then sets classes, label,
 * handling and enumeration on the same obj, and returns it.
 */
#include "pulse_frequency_outputs/channels.hpp"

#include "frame/enumerations.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

std::string Numbered(std::string_view stem, int n) { return std::string(stem) + std::to_string(n); }

// Any n other than 1 tests channel 2.
bool ChannelPresent(KernelArg kernel, int n) {
  return n == 1 ? HasPulseFreqOutput1(kernel) : HasPulseFreqOutput2(kernel);
}

namespace {

// Both items exist in every operation mode: only the channel's presence counts.
Ref<IHartVariable>& PresentOnly(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  // The item's own condition is always true, so validity rests on channel presence alone.
  return ChannelValidity(kernel, n, obj, [] { return true; });
}

Ref<IHartVariable> OperationMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Validity is set first, so the attribute procedure gives the same validity as the validity
  // procedure.
  PresentOnly(kernel, n, obj);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|OPERATION MODE|de|BETRIEBSART|fr|TYPE COMPTAGE|it|MODO OPERATIVO");
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // The PULSE text is kept with its languages in the order the device description stores them.
  EnumeratedType(obj, 1, {Entry(kPulseMode, "|de|IMPULS|fr|IMPULSION|it|IMPULSO|en|PULSE"),
                          Entry(kFrequencyMode, "|en|FREQUENCY|de|FREQUENZ|fr|FREQUENCE|it|FREQUENZA"),
                          Entry(kStatusMode, "|en|STATUS|de|STATUS|fr|ETAT|it|STATO")});
  // The same obj that was passed in is returned, now carrying all its attributes.
  return obj;
}

// The terminal pair is reported by the device and never edited, whatever the access state.
Ref<IHartVariable> TerminalNumber(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  PresentOnly(kernel, n, obj);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
  // Read-only handling, unlike the lock-dependent handling of the operation mode.
  ReadOnlyHandling(kernel, model, obj);
  // Values 0..3 name the four terminal pairs.
  EnumeratedType(obj, 1, {Entry(0, "|en|26+ / 27-"), Entry(1, "|en|24+ / 25-"), Entry(2, "|en|22+ / 23-"),
                          Entry(3, "|en|20+ / 21-")});
  return obj;
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPOPERATIONMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return OperationMode(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPOPERATIONMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return OperationMode(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TerminalNumber(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEFREQOUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TerminalNumber(kernel, model, obj, 2);
}

Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPOPERATIONMODE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return PresentOnly(kernel, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPOPERATIONMODE2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return PresentOnly(kernel, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPTERMINALNO1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return PresentOnly(kernel, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEFREQOUTPTERMINALNO2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return PresentOnly(kernel, 2, obj);
}

}  // namespace tarvelo::pulse_frequency_outputs
