// Refresh relations, collections and item arrays: their whole procedures are one call each.
//
//   return RefreshRelation(obj, {"TOTSUM1", "TOTOVERFLOW1"}, {"TOTUNITVOL1"});
//   return CollectionAttrs(obj, "|en|MASS FLOW", {Member("DIGITAL_VALUE", "MEASVARMASSFLOW"), ...});
//   return ArrayAttrs(obj, std::nullopt, {Element(1, "VERSIONINFOSENSTYPE"), ...});
//
// An item array whose elements are resolved at run time is written step by step (ArrayBuilder below).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::frame {

// New sides every request: first the items to re-read, then the triggers, each a variable reference
// (kind 0) in the order given.
Ref<IHartRefreshRelation> RefreshRelation(Ref<IHartRefreshRelation>& obj, std::span<const std::string_view> refreshed,
                                          std::span<const std::string_view> triggers);
inline Ref<IHartRefreshRelation> RefreshRelation(Ref<IHartRefreshRelation>& obj,
                                                 std::initializer_list<std::string_view> refreshed,
                                                 std::initializer_list<std::string_view> triggers) {
  return RefreshRelation(obj, std::span<const std::string_view>(refreshed.begin(), refreshed.size()),
                         std::span<const std::string_view>(triggers.begin(), triggers.size()));
}

struct MemberSpec {
  std::string_view name;  // the member name by which the kernel finds it
  std::string_view item;  // a variable
  std::string description;
  std::string help;
};
inline MemberSpec Member(std::string_view name, std::string_view item, std::string description = {},
                         std::string help = {}) {
  return MemberSpec{name, item, std::move(description), std::move(help)};
}

// The label (when the collection has one), then a new member list with the members in order.
Ref<IHartCollection> CollectionAttrs(Ref<IHartCollection>& obj, std::optional<std::string_view> label,
                                     std::initializer_list<MemberSpec> members);

// The reference of an element, made (or resolved) once the element exists; an empty function, or one
// that gives null: the element holds no reference.
using ElementReference = std::function<Ref<host::IHartReference>()>;

struct ElementSpec {
  std::int32_t index;
  ElementReference reference;
  std::string description;
  std::string help;
};
// An element naming an item (a variable, or a collection with kind 9).
ElementSpec Element(std::int32_t index, std::string_view item, std::int32_t kind = host::kItemVariable,
                    std::string description = {}, std::string help = {});
// An element whose reference is resolved at run time, after the element is made and given its index.
inline ElementSpec ResolvedElement(std::int32_t index, ElementReference resolve, std::string description = {},
                                   std::string help = {}) {
  return ElementSpec{index, std::move(resolve), std::move(description), std::move(help)};
}

// The help (when the array has one), then a new element list with the elements in order.
Ref<IHartItemArray> ArrayAttrs(Ref<IHartItemArray>& obj, std::optional<std::string_view> help,
                               std::initializer_list<ElementSpec> elements);

// The same steps one at a time, for an array whose elements are resolved at run time: each element is
// made where it stands, after the help, the new list and the elements before it, so what its
// resolution reads, logs or fails on comes at that point of the request.
//
//   ArrayBuilder a(obj);
//   a.Help("|en|...");
//   a.Elements();
//   a.Add(ResolvedElement(1, [&] { return CheckedElementReference(kernel, model, "transmitter_variables", ...); }));
class ArrayBuilder {
 public:
  explicit ArrayBuilder(const Ref<IHartItemArray>& obj) : obj_(obj) {}
  void Help(std::string_view text);
  // A new, empty element list.
  void Elements();
  // A new element, its index, its reference (made or resolved now; none when null), description and
  // help, appended.
  void Add(const ElementSpec& spec);

 private:
  Ref<IHartItemArray> obj_;
};

// ---- Unit text selection ----

// One code of a unit table: its fixed unit text, or, for the customer-defined code, the current text of
// the table's arbitrary-unit variable.
struct UnitCode {
  std::int32_t code;
  std::string_view text;  // unused for the customer-defined code
  bool customer_defined;
};
constexpr UnitCode Fixed(std::int32_t code, std::string_view text) { return UnitCode{code, text, false}; }
constexpr UnitCode Custom(std::int32_t code) { return UnitCode{code, {}, true}; }

struct MatchedUnit {
  std::string text;
  bool customer_defined;
};

// Reads `unit_variable` once and gives the unit of the first code equal to its value (compared as the
// host holds it), or nullopt. Only a customer-defined code reads `arbitrary_variable`.
std::optional<MatchedUnit> MatchUnitCode(KernelArg kernel, std::string_view unit_variable,
                                         std::span<const UnitCode> codes, std::string_view arbitrary_variable = {});

// The current value of an arbitrary-unit variable (a customer-defined unit text), read through the
// variable's item view, as text.
std::string ArbitraryUnitText(KernelArg kernel, std::string_view variable);

}  // namespace tarvelo::frame
