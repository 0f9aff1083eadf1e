/*
 * Computes the attributes and validity of the values at the start and end of the frequency range,
 * for both channels. A Channel record carries a presence test and the names of the mode and
 * assignment variables, so one helper serves all four variables. Validity needs a present channel,
 * operation mode 1 and a nonzero frequency assignment. The unit is looked up from the assignment
 * in kScaleUnits regardless of the mode.
 */
#include "pulse_frequency_outputs/scale_values.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;  // the attribute vocabulary
using measurement::UnitTable;
using relay_outputs::AssignedUnit;
using relay_outputs::ConcentrationUnit;
using relay_outputs::TableUnit;
using relay_outputs::TextUnit;

namespace {

// Both labels are shared by the two channels. The channel is told apart only by the Channel record
// passed alongside.
constexpr std::string_view kStartLabel = "|en|VALUE f LOW|de|WERT f MIN|fr|VAL. FREQ. MIN|it|INIZIO SCALA FRE";
constexpr std::string_view kEndLabel = "|en|VALUE f HIGH|de|WERT f MAX|fr|VAL. FREQ. MAX|it|FONDO SCALA FREQ";

// One frequency channel.
struct Channel {
  // Presence test of the channel's output. A false result also leaves the unit empty.
  bool (*present)(KernelArg);
  // Name of the operation mode variable. A value of 1 is required for validity.
  std::string_view mode;
  // Name of the frequency assignment variable, which is used for both validity and the unit
  // lookup.
  std::string_view assignment;
};
constexpr Channel kChannel1{HasPulseFreqOutput1, "PULSEFREQOUTPOPERATIONMODE1", "FREQOUTPASSIGN1"};
constexpr Channel kChannel2{HasPulseFreqOutput2, "PULSEFREQOUTPOPERATIONMODE2", "FREQOUTPASSIGN2"};

// The unit of each frequency assignment. The list is not filtered by the options that offer an entry:
// a value keeps the unit of its assignment even where the entry is no longer offered.
constexpr AssignedUnit kScaleUnits[] = {
    TableUnit(2, UnitTable::kMassFlow),
    TableUnit(5, UnitTable::kVolumeFlow),
    TableUnit(6, UnitTable::kCorrectedVolumeFlow),
    TableUnit(7, UnitTable::kDensity),
    TableUnit(8, UnitTable::kReferenceDensity),
    TableUnit(9, UnitTable::kTemperature),
    TableUnit(11, UnitTable::kMassFlow),
    TextUnit(12, "|en|%"),
    TableUnit(13, UnitTable::kVolumeFlow),
    TextUnit(14, "|en|%"),
    TableUnit(15, UnitTable::kCorrectedVolumeFlow),
    TableUnit(16, UnitTable::kMassFlow),
    TextUnit(17, "|en|%"),
    TableUnit(18, UnitTable::kVolumeFlow),
    TextUnit(19, "|en|%"),
    TableUnit(20, UnitTable::kCorrectedVolumeFlow),
    TextUnit(21, "|en|%"),
    TextUnit(22, "|en|°BAUME"),
    TextUnit(23, "|en|°BAUME"),
    TextUnit(24, "|en|°API"),
    TextUnit(25, "|en|°PLATO"),
    TextUnit(26, "|en|°BALLING"),
    TextUnit(27, "|en|°BRIX"),
    ConcentrationUnit(28),
    TableUnit(51, UnitTable::kMassFlow),
    TextUnit(52, "|en|%"),
    TextUnit(53, "|en|%"),
    TableUnit(54, UnitTable::kTemperature),
    TextUnit(55, "|en|%"),
    TextUnit(56, "|en|%"),
    TableUnit(57, UnitTable::kViscosity),
    TableUnit(58, UnitTable::kKinematicViscosity),
};

// The range is in use on a present channel in frequency mode with a quantity assigned.
Ref<IHartVariable> ScaleValueValidity(KernelArg kernel, Ref<IHartVariable>& obj, const Channel& channel) {
  // Validity is first set to true, then replaced by the result of If over the channel's presence.
  // The mode and assignment test is handed to If as a lambda.
  SetValidity(obj, true);
  SetValidity(obj, If(channel.present(kernel), [&] {
                // For example, mode 1 with assignment 5 makes the value valid, while mode 1 with
                // assignment 0 does not.
                return All({Eq(kernel, channel.mode, 1), Ne(kernel, channel.assignment, 0)});
              }));
  return obj;
}

// The unit follows the frequency assignment whatever the operation mode, so that it is right as soon
// as the channel is switched to frequency mode.
void ScaleValueUnit(KernelArg kernel, const Ref<IHartVariable>& obj, const Channel& channel) {
  SetUnit(obj, "");
  // An absent channel keeps the empty unit set just above.
  if (!channel.present(kernel)) return;
  // The current assignment is looked up in kScaleUnits. For example, 7 gives the density table's
  // unit and 22 gives "°BAUME", while a code not in the list leaves the unit empty.
  if (auto text = relay_outputs::AssignedUnitText(kernel, ValueOf(kernel, channel.assignment), kScaleUnits)) {
    SetUnit(obj, *text);
  }
}

// Applies the same class 2, label and lock handling steps that WritableSetting does, adds the
// update notice, and then sets the unit and a full-range float type.
Ref<IHartVariable> ScaleValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, const Channel& channel,
                              std::string_view label) {
  ScaleValueValidity(kernel, obj, channel);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  ScaleValueUnit(kernel, obj, channel);
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

}  // namespace

// Each exported procedure only binds its channel record and label to ScaleValue.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, kChannel1, kStartLabel);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, kChannel1, kEndLabel);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, kChannel2, kStartLabel);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, kChannel2, kEndLabel);
}

// The start and end values of a channel share one validity, so they are always valid together.
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTVAL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, kChannel1);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDVAL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, kChannel1);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, kChannel2);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, kChannel2);
}

}  // namespace tarvelo::pulse_frequency_outputs
