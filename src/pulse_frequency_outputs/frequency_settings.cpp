/*
 * Computes the attributes and validity of eight frequency-output items for each of the two
 * channels. Every exported procedure passes its channel number to one builder in the anonymous
 * namespace. Each builder first applies the item's validity, then its label, unit, type and edit
 * actions. SettingValidity and SwitchedValidity give two levels of validity: the first tests
 * FREQUENCY mode and a nonzero assignment, the second adds one switch item of the same channel at
 * 1. Two refresh relations pair each simulated value with its simulation switch.
 */
#include "pulse_frequency_outputs/frequency_settings.hpp"

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "pulse_frequency_outputs/settings.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

// The channel runs as a frequency output with a quantity assigned.
bool Assigned(KernelArg kernel, int n) {
  // Both tests must hold. For example, channel 1 in FREQUENCY mode with FREQOUTPASSIGN1 at 0 (OFF)
  // gives false, so every item that uses SettingValidity is absent.
  return All({Eq(kernel, Numbered("PULSEFREQOUTPOPERATIONMODE", n), kFrequencyMode),
              Ne(kernel, Numbered("FREQOUTPASSIGN", n), 0)});
}

Ref<IHartVariable>& SettingValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  // Passes Assigned for channel n to ChannelValidity as a lambda that captures kernel and n by
  // reference.
  return ChannelValidity(kernel, n, obj, [&] { return Assigned(kernel, n); });
}

// The assigned frequency output whose switch `item` is 1: the failsafe level, the simulation.
Ref<IHartVariable>& SwitchedValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj, std::string_view item) {
  return ChannelValidity(kernel, n, obj, [&] {
    // This repeats the two conditions of Assigned rather than calling it, so a change to Assigned
    // has to be made here as well. The third test reads the switch of the same channel: item
    // "FREQOUTPSIMMODE" with n 2 checks FREQOUTPSIMMODE2 == 1.
    return All({Eq(kernel, Numbered("PULSEFREQOUTPOPERATIONMODE", n), kFrequencyMode),
                Ne(kernel, Numbered("FREQOUTPASSIGN", n), 0), Eq(kernel, Numbered(item, n), 1)});
  });
}

Ref<IHartVariable>& FailsafeValueValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  // Value 1 of FREQOUTPFAILSAFEMODE is the FAILSAFE LEVEL entry that FailsafeMode offers, so the
  // failsafe frequency exists only when that choice is made.
  return SwitchedValidity(kernel, n, obj, "FREQOUTPFAILSAFEMODE");
}
Ref<IHartVariable>& SimulatedValueValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  // The simulated frequency exists only while FREQOUTPSIMMODE of the same channel holds 1.
  return SwitchedValidity(kernel, n, obj, "FREQOUTPSIMMODE");
}

Ref<IHartVariable> MeasuringMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Each builder applies the same validity that its ComputeVarValidity counterpart returns, and
  // only then the label and type.
  SettingValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kMeasuringModeLabel);
  // The host runs the symmetry test before an edit; SYMMETRY follows the flag it left.
  const std::string method = Numbered("IsFreq", n) + "Symmetry";
  PreEditActions(obj, {method});
  const std::string flag = Numbered("is_Freq", n) + "Symmetry";
  // Entries 0 and 2 are always offered. Entry 1 is offered only while the flag reads 1, so without
  // it the choice is standard or pulsating flow.
  EnumeratedType(obj, 1,
                 {Entry(0, kStandardText), When([&] { return Eq(kernel, flag, 1); }, {Entry(1, kSymmetryText)}),
                  Entry(2, kPulsatingFlowText)});
  return obj;
}

Ref<IHartVariable> Signal(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SettingValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kOutputSignalLabel);
  // The signal choices come from the shared OutputSignalType, not from a list kept here.
  OutputSignalType(obj);
  return obj;
}

Ref<IHartVariable> TimeConstant(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SettingValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO");
  SetUnit(obj, "|en|s");
  // Two decimals, limited to 0 through 100 seconds.
  FloatType(obj, {.format = "5.2f", .range = {.min = 0, .max = 100}});
  return obj;
}

Ref<IHartVariable> FailsafeMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SettingValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kFailsafeModeLabel);
  // After an edit the host runs give_update_notice, since this choice decides whether the failsafe
  // value exists.
  PostEditActions(obj, {"give_update_notice"});
  // Only entry 1 makes FREQOUTPFAILSAFEVAL valid, through FailsafeValueValidity.
  EnumeratedType(obj, 1,
                 {Entry(0, kFallbackValueText),
                  Entry(1, "|en|FAILSAFE LEVEL|de|STÖRPEGEL|fr|NIVEAU DEFAUT|it|LIVELLO SICUREZ."),
                  Entry(2, kHoldValueText), Entry(3, kActualValueText)});
  return obj;
}

// The failsafe and the simulated frequency may go above the 10 kHz of the frequency range.
Ref<IHartVariable> FailsafeValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  FailsafeValueValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|FAILSAFE VALUE|de|WERT STÖRPEGEL|fr|VALEUR SI DEF.|it|VALORE SICUREZZA");
  SetUnit(obj, "|en|Hz");
  // Four decimals, 0 through 12500 Hz, the same bounds SimulatedValue uses.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 12500}});
  return obj;
}

Ref<IHartVariable> ActualFrequency(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SettingValidity(kernel, n, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|ACTUAL FREQ.|de|ISTWERT FREQ.|fr|LECTURE FREQ.|it|FREQ.ATTUALE");
  // Unlike the other builders here, this one uses ReadOnlyHandling in place of WritableSetting and
  // sets no edit actions. It still exists only under the Assigned test.
  ReadOnlyHandling(kernel, model, obj);
  SetUnit(obj, "|en|Hz");
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> SimulationMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SettingValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj,
                  "|en|SIMULATION FREQ.|de|SIMULATION FREQ.|fr|SIMUL.FREQUENCE|it|SIMULAZ.FREQUENZ");
  // The switch runs give_update_notice after an edit, and the FREQOUTPSIMMODE_Refresh relations
  // below pair it with the simulated value.
  PostEditActions(obj, {"give_update_notice"});
  OffOnType(obj);
  return obj;
}

Ref<IHartVariable> SimulatedValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SimulatedValueValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|VALUE SIM.FREQ.|de|WERT SIMUL.FREQ|fr|FREQ. SIMULEE|it|VALORE SIM.FREQ.");
  SetUnit(obj, "|en|Hz");
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 12500}});
  return obj;
}

}  // namespace

// Each exported attribute procedure forwards to its builder with the channel number that ends its
// name. The NOMINALVAL items are built by ActualFrequency.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPMEASURINGMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPMEASURINGMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIGNAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Signal(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIGNAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Signal(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPTIMECONST1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return TimeConstant(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPTIMECONST2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return TimeConstant(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return FailsafeMode(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return FailsafeMode(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEVAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return FailsafeValue(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEVAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return FailsafeValue(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPNOMINALVAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ActualFrequency(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPNOMINALVAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ActualFrequency(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulationMode(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulationMode(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMVAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulatedValue(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMVAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulatedValue(k, m, obj, 2);
}

// The validity procedures ignore the model. Each must call the same validity helper as the
// matching builder: FAILSAFEVAL and SIMVAL use the switched form, and all the others use
// SettingValidity.
Ref<IHartVariable> ComputeVarValidity_FREQOUTPMEASURINGMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPMEASURINGMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIGNAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIGNAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPTIMECONST1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPTIMECONST2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEVAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return FailsafeValueValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEVAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return FailsafeValueValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPNOMINALVAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPNOMINALVAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SettingValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMVAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedValueValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMVAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedValueValidity(k, 2, obj);
}

// The item names are written out in full rather than made with Numbered, so channel 2's relation
// below has to be edited separately. This one pairs FREQOUTPSIMVAL1 with FREQOUTPSIMMODE1, the
// switch that its validity reads.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPSIMMODE1_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"FREQOUTPSIMVAL1"}, {"FREQOUTPSIMMODE1"});
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPSIMMODE2_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"FREQOUTPSIMVAL2"}, {"FREQOUTPSIMMODE2"});
}

}  // namespace tarvelo::pulse_frequency_outputs
