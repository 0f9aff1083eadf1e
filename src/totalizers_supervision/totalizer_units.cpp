/*
 * Maps a totalizer's assignment code to the quantity it sums, and that quantity to the unit table
 * and unit variable to use. TableOf indexes a static array by the enum's value, so the enumerator
 * order of TotalizedQuantity must match the rows of kTables. TotalizerUnitOf passes the unit
 * variable "prefix + n", the code list and the arbitrary-unit variable to frame::MatchUnitCode.
 * Mass and volume have an arbitrary-unit variable and a Custom code; corrected volume has neither.
 */
#include "totalizers_supervision/totalizer_units.hpp"

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/item_attrs.hpp"
#include "platform/variant.hpp"

namespace tarvelo::totalizers_supervision {

namespace {

using frame::Custom;
using frame::Fixed;
using frame::UnitCode;

// Codes 0 to 5 carry fixed texts. Custom(6) is the code whose text comes from the table's
// arbitrary-unit variable.
constexpr UnitCode kMassCodes[] = {
    Fixed(0, "|en|g"),  Fixed(1, "|en|kg"),  Fixed(2, "|en|t"), Fixed(3, "|en|oz (US)"),
    Fixed(4, "|en|lb"), Fixed(5, "|en|ton"), Custom(6),
};

// Code 10 is offered as "oz f" but values carry it without the blank.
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
    Fixed(10, "|en|ozf"),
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

// Has no Custom entry, in keeping with the empty arbitrary_variable in its table row.
constexpr UnitCode kCorrectedVolumeCodes[] = {
    Fixed(0, "|en|Nl"),
    Fixed(1, "|en|Nm³"),
    Fixed(2, "|en|Sm³"),
    Fixed(3, "|en|Scf"),
};

// One row per quantity: the prefix of the per-totalizer unit variable, the arbitrary-unit
// variable, and the code list.
struct Table {
  const char* prefix;
  std::string_view arbitrary_variable;  // empty: no customer-defined code
  std::span<const UnitCode> codes;
};

const Table& TableOf(TotalizedQuantity quantity) {
  static constexpr Table kTables[] = {
      {"TOTUNITMASS", "SYSUNITARBITRARYMASS", kMassCodes},
      {"TOTUNITVOL", "SYSUNITARBITRARYVOL", kVolumeCodes},
      {"TOTUNITSTDVOL", "", kCorrectedVolumeCodes},
  };
  // No bounds check: quantity must be one of the three enumerators.
  return kTables[static_cast<std::size_t>(quantity)];
}

}  // namespace

std::optional<TotalizedQuantity> QuantityOfAssignment(const platform::Variant& assignment) {
  constexpr TotalizedQuantity kByCode[] = {TotalizedQuantity::kMass, TotalizedQuantity::kVolume,
                                           TotalizedQuantity::kCorrectedVolume};
  // Codes 1 to 9 cycle through the three quantities. (code - 1) % 3 gives 0 for 1, 4 and 7, 1 for
  // 2, 5 and 8, and 2 for 3, 6 and 9. For example, code 5 gives index 1, which is volume. Each
  // code is compared as an Integer Variant through platform::Equal.
  for (std::int16_t code = 1; code <= 9; ++code) {
    if (platform::Equal(assignment, platform::Variant::Integer(code))) return kByCode[(code - 1) % 3];
  }
  return std::nullopt;
}

// Example: ("TOTUNITVOL", 3) gives "TOTUNITVOL3".
std::string TotalizerItem(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }

std::string TotalizerUnitVariable(TotalizedQuantity quantity, int n) {
  return TotalizerItem(TableOf(quantity).prefix, n);
}

std::optional<TotalizerUnitText> TotalizerUnitOf(KernelArg kernel, TotalizedQuantity quantity, int n) {
  const Table& table = TableOf(quantity);
  // Reads the unit variable through the kernel at each call; nothing is cached.
  return frame::MatchUnitCode(kernel, TotalizerUnitVariable(quantity, n), table.codes, table.arbitrary_variable);
}

}  // namespace tarvelo::totalizers_supervision
