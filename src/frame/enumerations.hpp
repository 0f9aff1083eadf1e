// Enumerated and bit-enumerated types.
//
// An enumeration is written as its description's entry list: plain entries and conditional blocks,
//
//   EnumeratedType(obj, 1, {
//       Entry(0, "|en|OFF"),
//       When([&] { return HasCurrentOutput2(kernel); }, {Entry(2, "|en|CURRENT OUTPUT 2")}),
//   });
//
// The enumeration limit follows from the structure of the list (EnumLimit), and each block's condition
// is evaluated where the block stands, just before its entries are added.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/procedures.hpp"

namespace tarvelo::frame {

// One node of an entry list: an entry, or a block of nodes under a condition.
struct EnumNode {
  std::int32_t value = 0;
  std::string description;
  std::string help;
  std::function<bool()> condition;  // set only on blocks
  std::vector<EnumNode> block;

  bool IsBlock() const { return static_cast<bool>(condition); }
};

inline EnumNode Entry(std::int32_t value, std::string description, std::string help = {}) {
  return EnumNode{value, std::move(description), std::move(help), {}, {}};
}
inline EnumNode When(std::function<bool()> condition, std::initializer_list<EnumNode> block) {
  return EnumNode{0, {}, {}, std::move(condition), std::vector<EnumNode>(block)};
}

// The limit of an entry list: walk it keeping a sum and a running maximum (both from 0); a plain entry
// raises the running maximum to its value; a block adds its own limit (same rule) to the sum and sets
// the running maximum back to 0; the limit is the sum plus the running maximum.
std::int32_t EnumLimit(std::span<const EnumNode> nodes);

// Existing type object: type code 4, size, enumeration limit, then the entries whose conditions hold,
// each a new entry with value, description and help (empty unless given), added under its value.
void EnumeratedType(const Ref<IHartVariable>& obj, std::int16_t size, std::initializer_list<EnumNode> nodes);
// The same for a list assembled at run time.
void EnumeratedType(const Ref<IHartVariable>& obj, std::int16_t size, std::span<const EnumNode> nodes);

// A switch: size 1, entries 0 OFF and 1 ON.
void OffOnType(const Ref<IHartVariable>& obj);

// ---- Bit enumerations ----

struct OutputClass {
  std::int32_t output;
  bool flag0;
  bool flag1;
};

struct BitEntry {
  std::int32_t value;
  std::string description;
  std::vector<std::int32_t> status_classes;  // indices set True
  std::vector<OutputClass> output_classes;
};

// Existing type object: type code 5, size 1, bit limit, then per entry: a new entry with its bit value,
// description and empty help; no action and no functional class; a new status-class set with a new
// output-class list; its status-class flags; its output classes; added under its bit value.
void BitEnumeratedType(const Ref<IHartVariable>& obj, std::int32_t bit_limit, std::span<const BitEntry> entries);

}  // namespace tarvelo::frame
