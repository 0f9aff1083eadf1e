/*
 * Keeps one code table per unit variable and turns that variable's current code into the unit text
 * shown with values. Rows maps a UnitTable enumerator to its unit variable, its arbitrary-unit
 * variable and its code list. MatchUnitText hands these three to frame::MatchUnitCode, and
 * UnitTextOf and SelectUnitText build on that result. Nothing is stored here between calls, so
 * each request works from the kernel's current values.
 */
#include "measurement/unit_selection.hpp"

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "platform/variant.hpp"

namespace tarvelo::measurement {

namespace {

using frame::Custom;
using frame::Fixed;
using frame::UnitCode;

// One row of the lookup. Rows indexes its array by the enumerator's value, so the row order there
// must follow the order of UnitTable.
struct UnitTableRows {
  std::string_view unit_variable;
  std::string_view arbitrary_variable;  // empty: the table has no customer-defined code
  std::span<const UnitCode> codes;      // in ascending code order
};

// The customer-defined codes of the flow tables carry no time base: the user's text stands alone.
constexpr UnitCode kMassFlowCodes[] = {
    Fixed(0, "|en|g/s"),
    Fixed(1, "|en|g/m"),
    Fixed(2, "|en|g/h"),
    Fixed(3, "|en|g/d"),
    Fixed(4, "|en|kg/s"),
    Fixed(5, "|en|kg/m"),
    Fixed(6, "|en|kg/h"),
    Fixed(7, "|en|kg/d"),
    Fixed(8, "|en|t/s"),
    Fixed(9, "|en|t/m"),
    Fixed(10, "|en|t/h"),
    Fixed(11, "|en|t/d"),
    Fixed(12, "|en|oz/s (US)"),
    Fixed(13, "|en|oz/m (US)"),
    Fixed(14, "|en|oz/h (US)"),
    Fixed(15, "|en|oz/d (US)"),
    Fixed(16, "|en|lb/s"),
    Fixed(17, "|en|lb/m"),
    Fixed(18, "|en|lb/h"),
    Fixed(19, "|en|lb/d"),
    Fixed(20, "|en|ton/s"),
    Fixed(21, "|en|ton/m"),
    Fixed(22, "|en|ton/h"),
    Fixed(23, "|en|ton/d"),
    Custom(24),
    Custom(25),
    Custom(26),
    Custom(27),
};

// Holds 88 codes, 0 to 87. Codes 84 to 87 are customer-defined and, through Rows, take their text
// from SYSUNITARBITRARYVOL, so all four show the same text.
constexpr UnitCode kVolumeFlowCodes[] = {
    Fixed(0, "|en|cm³/s"),
    Fixed(1, "|en|cm³/m"),
    Fixed(2, "|en|cm³/h"),
    Fixed(3, "|en|cm³/d"),
    Fixed(4, "|en|dm³/s"),
    Fixed(5, "|en|dm³/m"),
    Fixed(6, "|en|dm³/h"),
    Fixed(7, "|en|dm³/d"),
    Fixed(8, "|en|m³/s"),
    Fixed(9, "|en|m³/m"),
    Fixed(10, "|en|m³/h"),
    Fixed(11, "|en|m³/d"),
    Fixed(12, "|en|ml/s"),
    Fixed(13, "|en|ml/m"),
    Fixed(14, "|en|ml/h"),
    Fixed(15, "|en|ml/d"),
    Fixed(16, "|en|l/s"),
    Fixed(17, "|en|l/m"),
    Fixed(18, "|en|l/h"),
    Fixed(19, "|en|l/d"),
    Fixed(20, "|en|hl/s"),
    Fixed(21, "|en|hl/m"),
    Fixed(22, "|en|hl/h"),
    Fixed(23, "|en|hl/d"),
    Fixed(24, "|en|Ml/s MEGA"),
    Fixed(25, "|en|Ml/m MEGA"),
    Fixed(26, "|en|Ml/h MEGA"),
    Fixed(27, "|en|Ml/d MEGA"),
    Fixed(28, "|en|cc/s"),
    Fixed(29, "|en|cc/m"),
    Fixed(30, "|en|cc/h"),
    Fixed(31, "|en|cc/d"),
    Fixed(32, "|en|af/s"),
    Fixed(33, "|en|af/m"),
    Fixed(34, "|en|af/h"),
    Fixed(35, "|en|af/d"),
    Fixed(36, "|en|ft³/s"),
    Fixed(37, "|en|ft³/m"),
    Fixed(38, "|en|ft³/h"),
    Fixed(39, "|en|ft³/d"),
    Fixed(40, "|en|ozf/s"),
    Fixed(41, "|en|ozf/m"),
    Fixed(42, "|en|ozf/h"),
    Fixed(43, "|en|ozf/d"),
    Fixed(44, "|en|US gal/s"),
    Fixed(45, "|en|US gal/m"),
    Fixed(46, "|en|US gal/h"),
    Fixed(47, "|en|US gal/d"),
    Fixed(48, "|en|US Mgal/s"),
    Fixed(49, "|en|US Mgal/m"),
    Fixed(50, "|en|US Mgal/h"),
    Fixed(51, "|en|US Mgal/d"),
    Fixed(52, "|en|US bbl/s NORM."),
    Fixed(53, "|en|US bbl/m NORM."),
    Fixed(54, "|en|US bbl/h NORM."),
    Fixed(55, "|en|US bbl/d NORM."),
    Fixed(56, "|en|US bbl/s BEER"),
    Fixed(57, "|en|US bbl/m BEER"),
    Fixed(58, "|en|US bbl/h BEER"),
    Fixed(59, "|en|US bbl/d BEER"),
    Fixed(60, "|en|US bbl/s PETR."),
    Fixed(61, "|en|US bbl/m PETR."),
    Fixed(62, "|en|US bbl/h PETR."),
    Fixed(63, "|en|US bbl/d PETR."),
    Fixed(64, "|en|US bbl/s TANK"),
    Fixed(65, "|en|US bbl/m TANK"),
    Fixed(66, "|en|US bbl/h TANK"),
    Fixed(67, "|en|US bbl/d TANK"),
    Fixed(68, "|en|imp.gal/s"),
    Fixed(69, "|en|imp.gal/m"),
    Fixed(70, "|en|imp.gal/h"),
    Fixed(71, "|en|imp.gal/d"),
    Fixed(72, "|en|imp.Mgal/s"),
    Fixed(73, "|en|imp.Mgal/m"),
    Fixed(74, "|en|imp.Mgal/h"),
    Fixed(75, "|en|imp.Mgal/d"),
    Fixed(76, "|en|imp.bbl/s BEER"),
    Fixed(77, "|en|imp.bbl/m BEER"),
    Fixed(78, "|en|imp.bbl/h BEER"),
    Fixed(79, "|en|imp.bbl/d BEER"),
    Fixed(80, "|en|imp.bbl/s PETR."),
    Fixed(81, "|en|imp.bbl/m PETR."),
    Fixed(82, "|en|imp.bbl/h PETR."),
    Fixed(83, "|en|imp.bbl/d PETR."),
    Custom(84),
    Custom(85),
    Custom(86),
    Custom(87),
};

// There is no customer-defined code here, which is why this table's row in Rows has an empty
// arbitrary variable.
constexpr UnitCode kCorrectedVolumeFlowCodes[] = {
    Fixed(0, "|en|Nl/s"),   Fixed(1, "|en|Nl/m"),   Fixed(2, "|en|Nl/h"),   Fixed(3, "|en|Nl/d"),
    Fixed(4, "|en|Nm³/s"),  Fixed(5, "|en|Nm³/m"),  Fixed(6, "|en|Nm³/h"),  Fixed(7, "|en|Nm³/d"),
    Fixed(8, "|en|Sm³/s"),  Fixed(9, "|en|Sm³/m"),  Fixed(10, "|en|Sm³/h"), Fixed(11, "|en|Sm³/d"),
    Fixed(12, "|en|Scf/s"), Fixed(13, "|en|Scf/m"), Fixed(14, "|en|Scf/h"), Fixed(15, "|en|Scf/d"),
};

// Code 6 is customer-defined and reads SYSUNITARBITRARYMASS, the same variable as mass flow codes
// 24 to 27. One arbitrary text therefore serves both tables.
constexpr UnitCode kMassCodes[] = {
    Fixed(0, "|en|g"),  Fixed(1, "|en|kg"),  Fixed(2, "|en|t"), Fixed(3, "|en|oz (US)"),
    Fixed(4, "|en|lb"), Fixed(5, "|en|ton"), Custom(6),
};

// Codes run from 0 to 20 as fixed texts; code 21 is customer-defined and reads
// SYSUNITARBITRARYVOL, shared with the volume flow table.
constexpr UnitCode kVolumeCodes[] = {
    Fixed(0, "|en|cm³"),
    Fixed(1, "|en|dm³"),
    Fixed(2, "|en|m³"),
    Fixed(3, "|en|ml"),
    Fixed(4, "|en|l"),
    Fixed(5, "|en|hl"),
    Fixed(6, "|en|Ml MEGA"),
    Fixed(7, "|en|cc"),
    Fixed(8, "|en|af"),
    Fixed(9, "|en|ft³"),
    Fixed(10, "|en|oz f"),
    Fixed(11, "|en|US gal"),
    Fixed(12, "|en|US Mgal"),
    Fixed(13, "|en|US bbl NORM.FL."),
    Fixed(14, "|en|US bbl BEER"),
    Fixed(15, "|en|US bbl PETROCH."),
    Fixed(16, "|en|US bbl TANK"),
    Fixed(17, "|en|imp.gal"),
    Fixed(18, "|en|imp.Mgal"),
    Fixed(19, "|en|imp.bbl BEER"),
    Fixed(20, "|en|imp.bbl PETROCH."),
    Custom(21),
};

// Four fixed codes and no customer code; its row has an empty arbitrary variable.
constexpr UnitCode kCorrectedVolumeCodes[] = {
    Fixed(0, "|en|Nl"),
    Fixed(1, "|en|Nm³"),
    Fixed(2, "|en|Sm³"),
    Fixed(3, "|en|Scf"),
};

// Code 11 is offered as "lb/ft³" but shown as "lb/cf" on every density value.
constexpr UnitCode kDensityCodes[] = {
    Fixed(0, "|en|g/cm³"),
    Fixed(1, "|en|g/cc"),
    Fixed(2, "|en|kg/dm³"),
    Fixed(3, "|en|kg/l"),
    Fixed(4, "|en|kg/m³"),
    Fixed(5, "|en|SD4°C"),
    Fixed(6, "|en|SD15°C"),
    Fixed(7, "|en|SD20°C"),
    Fixed(8, "|en|SG4°C"),
    Fixed(9, "|en|SG15°C"),
    Fixed(10, "|en|SG20°C"),
    Fixed(11, "|en|lb/cf"),
    Fixed(12, "|en|lb/US gal"),
    Fixed(13, "|en|lb/US bbl NORM."),
    Fixed(14, "|en|lb/US bbl BEER"),
    Fixed(15, "|en|lb/US bbl PETR."),
    Fixed(16, "|en|lb/US bbl TANK"),
    Fixed(17, "|en|lb/imp.gal"),
    Fixed(18, "|en|lb/imp.bbl BEER"),
    Fixed(19, "|en|lb/imp.bbl PETR."),
    Custom(20),
};

// Five fixed codes, 0 to 4, with no customer code.
constexpr UnitCode kReferenceDensityCodes[] = {
    Fixed(0, "|en|g/Scc"),  Fixed(1, "|en|kg/Nl"),  Fixed(2, "|en|kg/Nm³"),
    Fixed(3, "|en|kg/Sm³"), Fixed(4, "|en|lb/Scf"),
};

// Values show the short symbol; the unit variable's entries spell the scale out.
constexpr UnitCode kTemperatureCodes[] = {
    Fixed(0, "|en|°C"),
    Fixed(1, "|en|K"),
    Fixed(2, "|en|°F"),
    Fixed(3, "|en|R"),
};

// Values show the unit in lower case; the unit variable's entries are in capitals.
constexpr UnitCode kPressureCodes[] = {
    Fixed(0, "|en|bar a"),
    Fixed(1, "|en|psi a"),
    Fixed(2, "|en|bar g"),
    Fixed(3, "|en|psi g"),
};

// These texts are identical to the entries the viscosity unit variable offers, code for code.
constexpr UnitCode kViscosityCodes[] = {
    Fixed(0, "|en|cP"),
    Fixed(1, "|en|P"),
    Fixed(2, "|en|Pas"),
    Fixed(3, "|en|mPas"),
};

// Four fixed codes, with texts identical to the kinematic viscosity unit variable's entries.
constexpr UnitCode kKinematicViscosityCodes[] = {
    Fixed(0, "|en|m²/s"),
    Fixed(1, "|en|mm²/s"),
    Fixed(2, "|en|cSt"),
    Fixed(3, "|en|St"),
};

// Maps an enumerator to its row. Every row that has a non-empty arbitrary variable belongs to a
// table holding Custom codes, and every row with an empty one has none.
const UnitTableRows& Rows(UnitTable table) {
  // The array is built at compile time, and each span views a namespace-scope array, so the
  // returned reference and its views stay valid for the whole run.
  static constexpr UnitTableRows kTables[] = {
      {"SYSUNITMASSFLOW", "SYSUNITARBITRARYMASS", kMassFlowCodes},
      {"SYSUNITVOLFLOW", "SYSUNITARBITRARYVOL", kVolumeFlowCodes},
      {"SYSUNITSTDVOLFLOW", "", kCorrectedVolumeFlowCodes},
      {"SYSUNITMASS", "SYSUNITARBITRARYMASS", kMassCodes},
      {"SYSUNITVOL", "SYSUNITARBITRARYVOL", kVolumeCodes},
      {"SYSUNITSTDVOL", "", kCorrectedVolumeCodes},
      {"SYSUNITDENSITY", "SYSUNITARBITRARYDENSITY", kDensityCodes},
      {"SYSUNITSTDDENSITY", "", kReferenceDensityCodes},
      {"SYSUNITTEMPERATURE", "", kTemperatureCodes},
      {"SYSUNITPRESSURE", "", kPressureCodes},
      {"SYSUNITVISCOSITY", "", kViscosityCodes},
      {"SYSUNITCINVISCOSITY", "", kKinematicViscosityCodes},
  };
  // The enumerator's value is the index: kMassFlow is 0 and selects the first row,
  // kKinematicViscosity is 11 and selects the last.
  return kTables[static_cast<std::size_t>(table)];
}

}  // namespace

// Returns a view of a string literal, which needs no copy and never dangles.
std::string_view UnitVariableOf(UnitTable table) { return Rows(table).unit_variable; }

std::optional<std::string> MatchUnitText(KernelArg kernel, UnitTable table) {
  const UnitTableRows& rows = Rows(table);
  // The arbitrary variable is passed even when it is empty; for those tables no Custom code exists
  // to use it.
  auto unit = frame::MatchUnitCode(kernel, rows.unit_variable, rows.codes, rows.arbitrary_variable);
  // A code that no case of the table covers gives nullopt. This stays distinct from a customer
  // code whose text is empty.
  if (!unit) return std::nullopt;
  // Moves the text out of the match result instead of copying it.
  return std::move(unit->text);
}

// value_or merges both outcomes into "": a code with no case, and a matched customer code whose
// text is empty.
std::string UnitTextOf(KernelArg kernel, UnitTable table) { return MatchUnitText(kernel, table).value_or(""); }

void SelectUnitText(KernelArg kernel, const Ref<IHartVariable>& obj, UnitTable table) {
  // The empty text is set first, so a code with no case leaves the variable with "" as its unit.
  frame::SetUnit(obj, "");
  // For example, SYSUNITTEMPERATURE holding 2 sets "|en|°F", while holding 7 finds no case and
  // keeps "".
  if (auto text = MatchUnitText(kernel, table)) frame::SetUnit(obj, *text);
}

}  // namespace tarvelo::measurement
