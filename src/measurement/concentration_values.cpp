/*
 * Builds the attributes and validity of the concentration measured values that the device
 * computes. Each attribute procedure goes through ValueHead, which sets validity from a condition
 * in concentration_conditions along with classes, label and read-only handling, and then adds a
 * unit and the float type. The matching validity procedure calls ValidWhile with the same
 * condition, so both report the same validity. Flows take their unit from a device-wide flow unit
 * table, percentages and degree scales a fixed text, and OTHERS the arbitrary concentration unit.
 * No state is kept between calls.
 */
#include "measurement/concentration_values.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/concentration_conditions.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"
#include "platform/variant.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

using Condition = bool (*)(KernelArg);

// Turns FixedScale's int argument into a template parameter, so each function value gets its own
// plain function matching Condition; a function pointer cannot carry the number as data. For
// example, FixedScaleOf<3> is true when the option is 1 and the function is 3.
template <int kFunction>
bool FixedScaleOf(KernelArg kernel) {
  return FixedScale(kernel, kFunction);
}

// Every value: valid under its condition (the same in both procedures), classes 2 and 9, its label,
// read only whatever the access state. An invalid value still gets all its attributes.
void ValueHead(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label, Condition valid) {
  // Validity is set before any other attribute, which is why both Flow and Reading begin with this
  // head.
  ValidWhile(kernel, obj, valid);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
}

// Four decimals over the full float range, the same for every value built here.
void ValueType(const Ref<IHartVariable>& obj) { FloatType(obj, {.format = "5.4f", .range = FullFloatRange()}); }

// A flow in the unit of its device-wide flow unit.
Ref<IHartVariable> Flow(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                        Condition valid, UnitTable table) {
  ValueHead(kernel, model, obj, label, valid);
  // The unit comes after the head and before the type, and is read from the table for the flow
  // kind, so mass flows follow the mass-flow unit and volume flows the volume-flow unit.
  SelectUnitText(kernel, obj, table);
  ValueType(obj);
  return obj;
}

// A percentage or a degree-scale reading: a fixed unit.
Ref<IHartVariable> Reading(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                           Condition valid, std::string_view unit) {
  ValueHead(kernel, model, obj, label, valid);
  // A fixed unit text that does not depend on any device unit setting.
  SetUnit(obj, unit);
  ValueType(obj);
  return obj;
}

// A unit text with an English entry only.
constexpr std::string_view kPercent = "|en|%";

}  // namespace

// ---- Target and carrier flows ----

Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGMASSFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Valid, for example, for function 1, or for function 9 in mode 2. It is invalid for function 9
  // in mode 1, where the volume flows are valid instead.
  return Flow(k, m, obj, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET",
              TargetCarrierMass, UnitTable::kMassFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGMASSFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierMass);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRMASSFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Flow(k, m, obj, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR",
              TargetCarrierMass, UnitTable::kMassFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRMASSFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierMass);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGVOLFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Valid under FLEXIBLE in mode 1 or 3, or for function 1. With function 1, the mass flows and
  // volume flows are valid together.
  return Flow(k, m, obj, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET",
              TargetCarrierVolume, UnitTable::kVolumeFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGVOLFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierVolume);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRVOLFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Flow(k, m, obj, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR.",
              TargetCarrierVolume, UnitTable::kVolumeFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRVOLFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierVolume);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGSTDVOLFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Corrected volume flows need function 1 itself; FLEXIBLE in any mode leaves them invalid.
  return Flow(k, m, obj, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG",
              TargetCarrierCorrectedVolume, UnitTable::kCorrectedVolumeFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGSTDVOLFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierCorrectedVolume);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRSTDVOLFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Flow(k, m, obj, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR",
              TargetCarrierCorrectedVolume, UnitTable::kCorrectedVolumeFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRSTDVOLFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierCorrectedVolume);
}

// ---- Percentages ----

Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGPERCMASSFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Each percentage shares its flow's condition, so a flow and its percentage are always valid
  // together.
  return Reading(k, m, obj, "|en|PERC.TARG.M.FL.|de|% ZIEL MASSE FL.|fr|PERC.TARG.M.FL.|it|%POR.MASSA TARG",
                 TargetCarrierMass, kPercent);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGPERCMASSFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierMass);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRPERCMASSFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|PERC.CARR.M.FL|de|%TRÄGER MASSE FL|fr|PERC.CARR.M.FL|it|%PORT.MASSA CARR",
                 TargetCarrierMass, kPercent);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRPERCMASSFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierMass);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGPERCVOLFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|PERC.TARG.V.FL.|de|% ZIEL VOL. FL.|fr|PERC.TARG.V.FL.|it|%PORT.VOL.TARG",
                 TargetCarrierVolume, kPercent);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGPERCVOLFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierVolume);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRPERCVOLFLOW(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|PERC.CARR.V.FL.|de|%TRÄGER VOL. FL.|fr|PERC.CARR.V.FL.|it|%PORT.VOL.CARR",
                 TargetCarrierVolume, kPercent);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRPERCVOLFLOW(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierVolume);
}

// ---- Fixed scales: black liquor and the degree scales ----

Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGPERCMASSFLOW2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Black liquor is function 2, and its reading reuses the percent unit.
  return Reading(k, m, obj, "|en|%-BLACK LIQUOR", FixedScaleOf<2>, kPercent);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGPERCMASSFLOW2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<2>);
}
// Baumé comes twice (functions 3 and 4, for specific gravity above and below 1.0) under one label.
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // This value and MEASVARDEGREESPECFCT2 differ only in their condition, so only the function
  // value, 3 or 4, tells them apart.
  return Reading(k, m, obj, "|en|°BAUME", FixedScaleOf<3>, "|en|°BAUM");
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<3>);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|°BAUME", FixedScaleOf<4>, "|en|°BAUM");
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<4>);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT3(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|°API", FixedScaleOf<5>, "|en|°API");
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT3(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<5>);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT4(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // The unit text is a shortened form of the scale name, here °PLAT for °PLATO.
  return Reading(k, m, obj, "|en|°PLATO", FixedScaleOf<6>, "|en|°PLAT");
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT4(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<6>);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT5(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|°BALLING", FixedScaleOf<7>, "|en|°BALL");
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT5(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<7>);
}
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT6(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Reading(k, m, obj, "|en|°BRIX", FixedScaleOf<8>, "|en|°BRIX");
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT6(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FixedScaleOf<8>);
}

// ---- OTHERS ----

// The unit is the customer's concentration unit in the OTHER modes. It follows the mode alone, so a
// mode left over from an earlier flexible configuration still names it while the value is invalid.
Ref<IHartVariable> ComputeVarAttrs_MEASVARDENSFCTOTHER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Validity follows OtherScale (option 1, function 9, mode 4 or 5), while the unit below tests
  // the mode only.
  ValueHead(kernel, model, obj, "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI", OtherScale);
  SetUnit(obj, "");
  // The mode is read again here, separately from the read inside OtherScale.
  const platform::Variant mode = ValueOf(kernel, "DENSITYPARAFLEXDENSMODE");
  // Example: mode 5 takes the arbitrary concentration unit, while mode 2 takes the else branch and
  // sets the empty unit text again.
  if (Any({platform::Equal(mode, Constant(4).value), platform::Equal(mode, Constant(5).value)})) {
    // The unit text is built from the SYSUNITARBITRARYCONC setting through ArbitraryUnitText.
    SetUnit(obj, ArbitraryUnitText(kernel, "SYSUNITARBITRARYCONC"));
  } else {
    SetUnit(obj, "");
  }
  // The type is set last, as for the other values.
  ValueType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDENSFCTOTHER(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  // Uses the same condition as the attributes, so validity never follows the mode alone the way
  // the unit does.
  return ValidWhile(k, obj, OtherScale);
}

}  // namespace tarvelo::measurement
