#include "current_outputs/scale_values.hpp"

#include <optional>
#include <string>

#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary
using measurement::UnitTable;
using relay_outputs::AssignedUnit;
using relay_outputs::AssignedUnitText;
using relay_outputs::ConcentrationUnit;
using relay_outputs::TableUnit;
using relay_outputs::TextUnit;

namespace {

constexpr std::string_view kLowLabel = "|en|VALUE 0_4mA|de|WERT 0_4mA|fr|VALEUR 0_4mA|it|VALORE 0-4mA";
constexpr std::string_view kHighLabel = "|en|VALUE 20mA|de|WERT 20mA|fr|VALEUR 20mA|it|VALORE 20mA";

// The unit of each assignment code; OFF, TESTPOINTS and the codes the list does not hold have none.
// The code is compared as the host holds it (a value between two codes matches neither), and only the
// selected quantity's unit variable is read.
constexpr AssignedUnit kScaleUnits[] = {
    TableUnit(2, UnitTable::kMassFlow),              // MASS FLOW
    TableUnit(12, UnitTable::kMassFlow),             // TARG.MASS FLOW
    TableUnit(17, UnitTable::kMassFlow),             // CARR.MASS FLOW
    TableUnit(58, UnitTable::kMassFlow),             // MASSFLOW DEV.
    TableUnit(5, UnitTable::kVolumeFlow),            // VOLUME FLOW
    TableUnit(14, UnitTable::kVolumeFlow),           // TARG.VOL.FLOW
    TableUnit(19, UnitTable::kVolumeFlow),           // CARR.VOL.FLOW
    TableUnit(6, UnitTable::kCorrectedVolumeFlow),   // COR. VOLUME FLOW
    TableUnit(16, UnitTable::kCorrectedVolumeFlow),  // COR.TARG.V.FL.
    TableUnit(21, UnitTable::kCorrectedVolumeFlow),  // COR.CARR.V.FL
    TableUnit(7, UnitTable::kDensity),
    TableUnit(8, UnitTable::kReferenceDensity),
    TableUnit(9, UnitTable::kTemperature),   // TEMPERATURE
    TableUnit(61, UnitTable::kTemperature),  // TEMPERATURE DEV.
    TableUnit(64, UnitTable::kViscosity),
    TableUnit(65, UnitTable::kKinematicViscosity),
    // percentages of target and carrier, %-BLACK LIQUOR, batch progress, relative deviations
    TextUnit(13, "|en|%"),
    TextUnit(15, "|en|%"),
    TextUnit(18, "|en|%"),
    TextUnit(20, "|en|%"),
    TextUnit(22, "|en|%"),
    TextUnit(52, "|en|%"),
    TextUnit(53, "|en|%"),
    TextUnit(59, "|en|%"),
    TextUnit(60, "|en|%"),
    TextUnit(62, "|en|%"),
    TextUnit(63, "|en|%"),
    TextUnit(23, "|en|°BAUME"),
    TextUnit(24, "|en|°BAUME"),
    TextUnit(25, "|en|°API"),
    TextUnit(26, "|en|°PLATO"),
    TextUnit(27, "|en|°BALLING"),
    TextUnit(28, "|en|°BRIX"),
    ConcentrationUnit(29),  // OTHERS: the customer's concentration unit
};

// Both scale values of output n; they differ only in their label. A batch progress assignment is fed
// by the batching function, so its range is not the user's to change.
Ref<IHartVariable> ScaleValue(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n, std::string_view label) {
  ValidWhileAssigned(k, obj, n);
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
    if (auto unit = AssignedUnitText(k, ValueOf(k, ItemOf("CURROUTPASSIGN", n)), kScaleUnits)) SetUnit(obj, *unit);
  }
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 1, kLowLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 1, kHighLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 2, kLowLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 2, kHighLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 3, kLowLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ScaleValue(kernel, model, obj, 3, kHighLabel);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

}  // namespace tarvelo::current_outputs
