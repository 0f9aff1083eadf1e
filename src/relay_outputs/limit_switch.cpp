/*
 * Finds the unit a limit switch's thresholds are entered in from its assignment code, and builds
 * the attributes and validity of the switch-on and switch-off values, plus the contact-state and
 * terminal enumerations the relays and the status input share. Codes are looked up in kOnOffUnits
 * by AssignedUnitText, which takes the unit from a unit table, a fixed text, the concentration
 * unit variable or, through TotalizerUnitText, a totalizer's own unit. SwitchValueAttrs sets the
 * validity first, then the classes, label, handling, post-edit action, unit and float type. Every
 * step reads the assignment variable afresh through the kernel.
 */
#include "relay_outputs/limit_switch.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "totalizers_supervision/totalizer_units.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary
using measurement::UnitTable;
using platform::Variant;

namespace {

// The limit codes in ascending order. Flow direction (6) stands first: the switch-off side leaves it out,
// since a flow direction has no switch-off threshold of its own.
constexpr AssignedUnit kOnOffUnits[] = {
    TableUnit(6, UnitTable::kMassFlow),
    TableUnit(7, UnitTable::kMassFlow),
    TableUnit(8, UnitTable::kVolumeFlow),
    TableUnit(14, UnitTable::kCorrectedVolumeFlow),
    TableUnit(15, UnitTable::kDensity),
    TableUnit(16, UnitTable::kReferenceDensity),
    TableUnit(17, UnitTable::kTemperature),
    TotalizerUnit(19, 1),
    TotalizerUnit(20, 2),
    TotalizerUnit(21, 3),
    TableUnit(30, UnitTable::kMassFlow),
    TextUnit(31, "|en|%"),
    TableUnit(32, UnitTable::kVolumeFlow),
    TextUnit(33, "|en|%"),
    TableUnit(34, UnitTable::kCorrectedVolumeFlow),
    TableUnit(35, UnitTable::kMassFlow),
    TextUnit(36, "|en|%"),
    TableUnit(37, UnitTable::kVolumeFlow),
    TextUnit(38, "|en|%"),
    TableUnit(39, UnitTable::kCorrectedVolumeFlow),
    TextUnit(40, "|en|%"),
    TextUnit(41, "|en|°BAUME"),
    TextUnit(42, "|en|°BAUME"),
    TextUnit(43, "|en|°API"),
    TextUnit(44, "|en|°PLATO"),
    TextUnit(45, "|en|°BALLING"),
    TextUnit(46, "|en|°BRIX"),
    ConcentrationUnit(47),
    TableUnit(84, UnitTable::kMassFlow),
    TextUnit(85, "|en|%"),
    TextUnit(86, "|en|%"),
    TableUnit(87, UnitTable::kTemperature),
    TextUnit(88, "|en|%"),
    TextUnit(89, "|en|%"),
    TableUnit(90, UnitTable::kViscosity),
    TableUnit(91, UnitTable::kKinematicViscosity),
};

}  // namespace

// Reads TOTASSIGN once. An assignment that maps to no quantity counts as corrected volume, and a
// missing unit passes on as nullopt.
std::optional<std::string> TotalizerUnitText(KernelArg kernel, int totalizer) {
  using totalizers_supervision::TotalizedQuantity;
  const Variant assignment = ValueOf(kernel, totalizers_supervision::TotalizerItem("TOTASSIGN", totalizer));
  const TotalizedQuantity quantity =
      totalizers_supervision::QuantityOfAssignment(assignment).value_or(TotalizedQuantity::kCorrectedVolume);
  const auto unit = totalizers_supervision::TotalizerUnitOf(kernel, quantity, totalizer);
  if (!unit) return std::nullopt;
  return unit->text;
}

std::optional<std::string> AssignedUnitText(KernelArg kernel, const Variant& code, std::span<const AssignedUnit> rows) {
  for (const AssignedUnit& row : rows) {
    // The code is compared with each row's code made into an integer Variant. Every case returns,
    // so the loop goes on only past rows that do not match.
    if (!platform::Equal(code, Variant::Integer(row.code))) continue;
    switch (row.source) {
      case AssignedUnit::Source::kTable:
        // MatchUnitText's nullopt is passed through unchanged.
        return measurement::MatchUnitText(kernel, row.table);
      case AssignedUnit::Source::kText:
        return std::string(row.text);
      case AssignedUnit::Source::kConcentration:
        return ArbitraryUnitText(kernel, "SYSUNITARBITRARYCONC");
      case AssignedUnit::Source::kTotalizer:
        return TotalizerUnitText(kernel, row.totalizer);
    }
  }
  return std::nullopt;
}

bool LimitAssigned(KernelArg kernel, std::string_view assignment, SwitchSide side) {
  // Codes 22 to 29 are never limits. A limit code without a row in kOnOffUnits, such as 10, keeps
  // an empty unit in OnOffValueUnit.
  const int first = side == SwitchSide::kOn ? 6 : 7;
  return Any({All({Ge(kernel, assignment, first), Le(kernel, assignment, 21)}),
              All({Ge(kernel, assignment, 30), Le(kernel, assignment, 91)})});
}

void OnOffValueUnit(KernelArg kernel, const Ref<IHartVariable>& obj, const SwitchValue& value) {
  // The unit is cleared before anything is read, so no unit from an earlier request survives a
  // code without a row.
  SetUnit(obj, "");
  if (!value.present(kernel)) {
    SetUnit(obj, "");
    return;
  }
  // kOnOffUnits begins with code 6, so subspan(1) drops only flow direction on the switch-off
  // side. There, code 6 finds no row and the unit stays empty.
  const std::span<const AssignedUnit> rows = value.side == SwitchSide::kOn
                                                 ? std::span<const AssignedUnit>(kOnOffUnits)
                                                 : std::span<const AssignedUnit>(kOnOffUnits).subspan(1);
  if (auto text = AssignedUnitText(kernel, ValueOf(kernel, value.assignment), rows)) SetUnit(obj, *text);
}

Ref<IHartVariable> SwitchValueValidity(KernelArg kernel, Ref<IHartVariable>& obj, const SwitchValue& value) {
  // The lambda runs only while the output is present. A status output in mode 1 with assignment 7
  // is invalid; a relay has no mode and checks only the assignment.
  return ValidWhilePresent(kernel, obj, value.present, [&] {
    if (value.mode.empty()) return LimitAssigned(kernel, value.assignment, value.side);
    return All({Eq(kernel, value.mode, 2), LimitAssigned(kernel, value.assignment, value.side)});
  });
}

Ref<IHartVariable> SwitchValueAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                    const SwitchValue& value) {
  // The validity is set on obj before the other attributes; the returned reference is not needed.
  SwitchValueValidity(kernel, obj, value);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, value.side == SwitchSide::kOn ? kSwitchOnLabel : kSwitchOffLabel);
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  OnOffValueUnit(kernel, obj, value);
  // The threshold is a float shown as "5.4f" and accepts the full float range.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

void ContactStateType(const Ref<IHartVariable>& obj) {
  // Codes 0 to 3 cover make and break contact, each closed or open, in that order.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|MAKE CONT.CLOSED|de|SCHLIESS.GESCHL.|fr|CONT.TRAV.FERME|it|CONT.N.A. CHIUSO"),
                     Entry(1, "|en|MAKE CONT. OPEN|de|SCHLIESSER OFFEN|fr|CONT.TRAV.OUVERT|it|CONT.N.A. APERTO"),
                     Entry(2, "|en|BREAK CON.CLOSED|de|öFFNER GESCHL.|fr|CONT.REPO.FERME|it|CONT.N.C. CHIUSO"),
                     Entry(3, "|en|BREAK CONT.OPEN|de|öFFNER OFFEN|fr|CONT.REPO.OUVERT|it|CONT.N.C. APERTO"),
                 });
}

void TerminalType(const Ref<IHartVariable>& obj) {
  // Code 0 is the terminal pair 26+/27-, and each higher code moves two terminals down, to 20+/21-
  // at code 3.
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|26+ / 27-"), Entry(1, "|en|24+ / 25-"), Entry(2, "|en|22+ / 23-"), Entry(3, "|en|20+ / 21-")});
}

}  // namespace tarvelo::relay_outputs
