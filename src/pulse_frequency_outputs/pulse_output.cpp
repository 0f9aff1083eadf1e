/*
 * Computes the HART attributes and the validity of the pulse-mode settings of both pulse/frequency
 * outputs. Each exported procedure forwards to one shared helper with the channel number 1 or 2,
 * which Numbered uses to reach that channel's variables. Every helper sets validity first, then
 * the class, label and lock handling through WritableSetting, and last the type and unit. The
 * pulse value's unit is derived on each call from the current assignment code. A refresh relation
 * per channel ties the pulse value to its assignment.
 */
#include "pulse_frequency_outputs/pulse_output.hpp"

#include <initializer_list>
#include <span>

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "measurement/concentration_conditions.hpp"
#include "platform/variant.hpp"
#include "pulse_frequency_outputs/settings.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

// True when the operation mode of channel n equals kPulseMode.
bool InPulseMode(KernelArg kernel, int n) { return Eq(kernel, Numbered("PULSEFREQOUTPOPERATIONMODE", n), kPulseMode); }

// Passes the PULSE-mode test to ChannelValidity as a lambda rather than as a value, so
// ChannelValidity decides when it is evaluated.
Ref<IHartVariable>& AssignmentValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] { return InPulseMode(kernel, n); });
}

// Adds a second condition to the PULSE-mode test: the assignment must be nonzero, and 0 is the OFF
// entry of Assignment. Both comparisons are made before All combines them.
Ref<IHartVariable>& PulseValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj,
                         [&] { return All({InPulseMode(kernel, n), Ne(kernel, Numbered("PULSEOUTPASSIGN", n), 0)}); });
}

// The enumeration codes fall into three groups that PulseValueUnit relies on: 2, 11 and 16 are
// mass; 5, 13 and 18 are volume; 6, 15 and 20 are corrected volume. Changing a code here needs the
// same change there.
Ref<IHartVariable> Assignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  const auto mass = [&] { return measurement::TargetCarrierMass(kernel); };
  const auto volume = [&] { return measurement::TargetCarrierVolume(kernel); };
  // The corrected target and carrier entries need both VERSIONINFOFCHIPDENSFCT and
  // DENSITYPARADENSFUNCTIONASSIGN to equal 1.
  const auto corrected = [&] {
    return All({Eq(kernel, "VERSIONINFOFCHIPDENSFCT", 1), Eq(kernel, "DENSITYPARADENSFUNCTIONASSIGN", 1)});
  };
  // The returned reference is not used. The call acts on obj itself, before the setting attributes
  // are applied.
  AssignmentValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|ASSIGN PULSE|de|ZUORDNG.IMPULS|fr|ASSIGN PULSE|it|ASSEGN.IMPULSO");
  // An edit of the assignment triggers the give_update_notice action.
  PostEditActions(obj, {"give_update_notice"});
  // Codes 0, 2, 5 and 6 are listed unconditionally. Codes 11 to 20 are wrapped in When with the
  // mass, volume or corrected condition, so each depends on that condition and not on the others.
  EnumeratedType(
      obj, 1,
      {
          Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
          Entry(2, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
          Entry(5, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
          Entry(6, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
          When(mass, {Entry(11, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET")}),
          When(volume, {Entry(13, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET")}),
          When(corrected, {Entry(15, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG")}),
          When(mass, {Entry(16, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR")}),
          When(volume, {Entry(18, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR.")}),
          When(corrected, {Entry(20, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR")}),
      });
  return obj;
}

// A quantity per pulse: the unit variable's code selects a fixed text, or, for its customer-defined
// code, the customer's own unit text as it stands.
struct PerPulseUnits {
  // Name of the variable whose value is looked up in codes.
  std::string_view unit_variable;
  // Code-to-text table passed to MatchUnitCode. A Custom entry marks the code whose text comes
  // from arbitrary_variable.
  std::span<const UnitCode> codes;
  // Name of the variable holding the customer's unit text. It is left default-constructed in
  // kCorrectedVolumePerPulse, whose table has no Custom entry.
  std::string_view arbitrary_variable;
};

// Codes 0 to 5 map to fixed texts and code 6 to the customer's mass unit. For example, SYSUNITMASS
// = 1 gives "kg/P".
constexpr UnitCode kMassTexts[] = {Fixed(0, "|en|g/P"),  Fixed(1, "|en|kg/P"),  Fixed(2, "|en|t/P"),
                                   Fixed(3, "|en|oz (US)/P"), Fixed(4, "|en|lb/P"), Fixed(5, "|en|ton/P"),
                                   Custom(6)};
constexpr PerPulseUnits kMassPerPulse{"SYSUNITMASS", kMassTexts, "SYSUNITARBITRARYMASS"};

// Code 10 is written without the blank of the unit variable's own text.
constexpr UnitCode kVolumeTexts[] = {Fixed(0, "|en|cm³/P"),
                                     Fixed(1, "|en|dm³/P"),
                                     Fixed(2, "|en|m³/P"),
                                     Fixed(3, "|en|ml/P"),
                                     Fixed(4, "|en|l/P"),
                                     Fixed(5, "|en|hl/P"),
                                     Fixed(6, "|en|Ml MEGA/P"),
                                     Fixed(7, "|en|cc/P"),
                                     Fixed(8, "|en|af/P"),
                                     Fixed(9, "|en|ft³/P"),
                                     Fixed(10, "|en|ozf/P"),
                                     Fixed(11, "|en|US gal/P"),
                                     Fixed(12, "|en|US Mgal/P"),
                                     Fixed(13, "|en|US bbl NORM.FL./P"),
                                     Fixed(14, "|en|US bbl BEER/P"),
                                     Fixed(15, "|en|US bbl PETROCH./P"),
                                     Fixed(16, "|en|US bbl TANK/P"),
                                     Fixed(17, "|en|imp.gal/P"),
                                     Fixed(18, "|en|imp.Mgal/P"),
                                     Fixed(19, "|en|imp.bbl BEER/P"),
                                     Fixed(20, "|en|imp.bbl PETROCH./P"),
                                     Custom(21)};
// Codes 0 to 20 map to fixed texts and code 21 to the customer's volume unit.
constexpr PerPulseUnits kVolumePerPulse{"SYSUNITVOL", kVolumeTexts, "SYSUNITARBITRARYVOL"};

// No customer-defined corrected volume unit exists.
constexpr UnitCode kCorrectedVolumeTexts[] = {Fixed(0, "|en|Nl/P"), Fixed(1, "|en|Nm³/P"), Fixed(2, "|en|Sm³/P"),
                                              Fixed(3, "|en|Scf/P")};
// Only codes 0 to 3 are matched. Any other code gives no text.
constexpr PerPulseUnits kCorrectedVolumePerPulse{"SYSUNITSTDVOL", kCorrectedVolumeTexts, {}};

// If MatchUnitCode finds nothing, the unit is left as it was. PulseValueUnit clears it first, so
// an unmatched code ends with an empty unit.
void SetPerPulseUnit(KernelArg kernel, const Ref<IHartVariable>& obj, const PerPulseUnits& units) {
  if (auto unit = MatchUnitCode(kernel, units.unit_variable, units.codes, units.arbitrary_variable)) {
    SetUnit(obj, unit->text);
  }
}

// The unit follows the assigned flow whatever the operation mode, so an output outside PULSE mode
// still shows the unit its pulse value would have.
void PulseValueUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int n) {
  // Clearing first means that every path which sets no text, including an unmatched code in
  // SetPerPulseUnit, leaves the unit empty.
  SetUnit(obj, "");
  if (!ChannelPresent(kernel, n)) {
    SetUnit(obj, "");
    return;
  }
  // The assignment is read once and then compared against each group as a Long variant.
  const platform::Variant assignment = ValueOf(kernel, Numbered("PULSEOUTPASSIGN", n));
  // True if the assignment equals any code in the list, compared with platform::Equal.
  const auto assigned = [&](std::initializer_list<int> codes) {
    for (int c : codes) {
      if (platform::Equal(assignment, platform::Variant::Long(c))) return true;
    }
    return false;
  };
  // For example, assignment 11 (target mass flow) selects the mass table, so SYSUNITMASS = 2 gives
  // "t/P".
  if (assigned({2, 11, 16})) {
    SetPerPulseUnit(kernel, obj, kMassPerPulse);
  } else if (assigned({5, 13, 18})) {
    SetPerPulseUnit(kernel, obj, kVolumePerPulse);
  } else if (assigned({6, 15, 20})) {
    SetPerPulseUnit(kernel, obj, kCorrectedVolumePerPulse);
  } else {
    // OFF (0) and any code outside the three groups leave the unit empty.
    SetUnit(obj, "");
  }
}

// The unit is set before FloatType, so it reflects the assignment at the time of this call.
Ref<IHartVariable> PulseValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  PulseValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|PULSE VALUE|de|IMPULSWERTIGKEIT|fr|VALEUR IMPULSION|it|VALORE IMPULSO");
  PulseValueUnit(kernel, obj, n);
  // The format is 5.4f over the full float range: a pulse value has no limits of its own here.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

// Shares the validity of the pulse value, so the width exists only in PULSE mode with a flow
// assigned.
Ref<IHartVariable> PulseWidth(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  PulseValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|PULSE WIDTH|de|IMPULSBREITE|fr|DUREE IMPULSION|it|AMPIEZZA IMPULSO");
  SetUnit(obj, "|en|ms");
  // Accepted range is 0.05 to 2000, in ms.
  FloatType(obj, {.format = "5.2f", .range = {.min = 0.05, .max = 2000}});
  return obj;
}

// The pulse output has no symmetry test: SYMMETRY is always offered.
Ref<IHartVariable> MeasuringMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  PulseValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kMeasuringModeLabel);
  // Entries 0, 1 and 2 are all unconditional.
  EnumeratedType(obj, 1, {Entry(0, kStandardText), Entry(1, kSymmetryText), Entry(2, kPulsatingFlowText)});
  return obj;
}

Ref<IHartVariable> Signal(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  PulseValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kOutputSignalLabel);
  // Uses the four-entry signal enumeration shared through settings.
  OutputSignalType(obj);
  return obj;
}

// A pulse output has no failsafe level: there is no entry 1.
Ref<IHartVariable> FailsafeMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  PulseValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kFailsafeModeLabel);
  // Only codes 0, 2 and 3 are listed. A stored 1 has no entry here.
  EnumeratedType(obj, 1, {Entry(0, kFallbackValueText), Entry(2, kHoldValueText), Entry(3, kActualValueText)});
  return obj;
}

}  // namespace

// Each exported attribute procedure only binds its channel number, 1 or 2, to the shared helper.
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPASSIGN1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Assignment(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPASSIGN2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Assignment(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPVAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return PulseValue(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPVAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return PulseValue(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPWIDTH1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return PulseWidth(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPWIDTH2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return PulseWidth(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPMEASURINGMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPMEASURINGMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPSIGNAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Signal(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPSIGNAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Signal(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPFAILSAFEMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return FailsafeMode(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_PULSEOUTPFAILSAFEMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return FailsafeMode(k, m, obj, 2);
}
// The validity procedures ignore the model argument. Every setting except the assignment shares
// PulseValidity, so all five appear and disappear together.
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPASSIGN1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignmentValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPASSIGN2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignmentValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPVAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPVAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPWIDTH1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPWIDTH2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPMEASURINGMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPMEASURINGMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPSIGNAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPSIGNAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPFAILSAFEMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_PULSEOUTPFAILSAFEMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PulseValidity(k, 2, obj);
}
// Places the channel's pulse value and its assignment in one refresh relation, because the pulse
// value's unit is derived from the assignment.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PULSEOUTPASSIGN1_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1"}, {"PULSEOUTPASSIGN1"});
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PULSEOUTPASSIGN2_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL2"}, {"PULSEOUTPASSIGN2"});
}

}  // namespace tarvelo::pulse_frequency_outputs
