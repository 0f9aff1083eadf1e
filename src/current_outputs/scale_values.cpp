#include "current_outputs/scale_values.hpp"

#include <optional>
#include <string>

#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary
using measurement::MatchUnitText;
using measurement::UnitTable;

namespace {

constexpr std::string_view kLowLabel = "|en|VALUE 0_4mA|de|WERT 0_4mA|fr|VALEUR 0_4mA|it|VALORE 0-4mA";
constexpr std::string_view kHighLabel = "|en|VALUE 20mA|de|WERT 20mA|fr|VALEUR 20mA|it|VALORE 20mA";

// The unit of the quantity that the assignment code names; nothing for OFF, TESTPOINTS and the codes
// the list does not hold. Only the selected quantity's unit variable is read.
std::optional<std::string> AssignedUnit(KernelArg k, int n) {
  switch (platform::ToInt32(ValueOf(k, ItemOf("CURROUTPASSIGN", n)))) {
    case 2:   // MASS FLOW
    case 12:  // TARG.MASS FLOW
    case 17:  // CARR.MASS FLOW
    case 58:  // MASSFLOW DEV.
      return MatchUnitText(k, UnitTable::kMassFlow);
    case 5:   // VOLUME FLOW
    case 14:  // TARG.VOL.FLOW
    case 19:  // CARR.VOL.FLOW
      return MatchUnitText(k, UnitTable::kVolumeFlow);
    case 6:   // COR. VOLUME FLOW
    case 16:  // COR.TARG.V.FL.
    case 21:  // COR.CARR.V.FL
      return MatchUnitText(k, UnitTable::kCorrectedVolumeFlow);
    case 7:
      return MatchUnitText(k, UnitTable::kDensity);
    case 8:
      return MatchUnitText(k, UnitTable::kReferenceDensity);
    case 9:   // TEMPERATURE
    case 61:  // TEMPERATURE DEV.
      return MatchUnitText(k, UnitTable::kTemperature);
    case 64:
      return MatchUnitText(k, UnitTable::kViscosity);
    case 65:
      return MatchUnitText(k, UnitTable::kKinematicViscosity);
    case 13: case 15: case 18: case 20:  // percentages of target and carrier
    case 22:                             // %-BLACK LIQUOR
    case 52: case 53:                    // batch progress
    case 59: case 60: case 62: case 63:  // relative deviations
      return "|en|%";
    case 23: case 24:
      return "|en|°BAUME";
    case 25:
      return "|en|°API";
    case 26:
      return "|en|°PLATO";
    case 27:
      return "|en|°BALLING";
    case 28:
      return "|en|°BRIX";
    case 29:  // OTHERS: the customer's concentration unit
      return ArbitraryUnitText(k, "SYSUNITARBITRARYCONC");
    default:
      return std::nullopt;
  }
}

// Both scale values of output n; they differ only in their label. A batch progress assignment is fed
// by the batching function, so its range is not the user's to change.
Ref<IHartVariable> ScaleValue(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n, std::string_view label) {
  SetValidity(obj, true);
  SetValidity(obj, OutputAssigned(k, n));
  SetClasses(k, model, obj, {2});
  SetLabel(obj, label);
  HandlingWhen(k, model, obj, [&] {
    return WhilePresent(k, n, [&] {
      const std::string assignment = ItemOf("CURROUTPASSIGN", n);
      return All({Ne(k, assignment, 52), Ne(k, assignment, 53), Unlocked(k)});
    });
  });
  PostEditActions(obj, {"give_update_notice"});
  SetUnit(obj, "");
  if (OutputPresent(k, n)) {
    if (auto unit = AssignedUnit(k, n)) SetUnit(obj, *unit);
  }
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ScaleValueValidity(KernelArg k, Ref<IHartVariable>& obj, int n) {
  SetValidity(obj, true);
  SetValidity(obj, OutputAssigned(k, n));
  return obj;
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 1, kLowLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 1, kHighLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 2, kLowLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 2, kHighLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 3, kLowLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 3, kHighLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ScaleValueValidity(kernel, obj, 3);
}

}  // namespace tarvelo::current_outputs
