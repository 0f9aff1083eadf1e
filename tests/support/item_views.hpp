// Readable views of the item objects a host receives, shared by the tests of every function group: a
// menu's entries with their flags, an enumeration's entries, the references of a relation side or an
// action list, a variable's class flags and handling, a float type's shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/hart.hpp"
#include "host_doubles.hpp"

namespace tarvelo::testing_support::view {

using platform::Ref;

// ---- Menus ----

// "name/kind" of every entry, with " [0]" for flag 0 and " [1]" for an entry that is read-only in this
// menu; "<none>" for an entry without reference; nothing for a menu without item list.
inline std::vector<std::string> MenuEntries(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; items && i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    std::string text = ref ? ref->get_Name() + "/" + std::to_string(ref->get_Kind()) : "<none>";
    if (item->get_Flag(0)) text += " [0]";
    if (item->get_Flag(1)) text += " [1]";
    shown.push_back(text);
  }
  return shown;
}

// Only the names, for menus whose entries are all of one kind and carry no flags.
inline std::vector<std::string> EntryNames(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> names;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) names.push_back(items->get_Item(i)->get_Reference()->get_Name());
  return names;
}

// ---- Enumerations ----

inline std::vector<std::int32_t> EnumValues(const Ref<host::IHartVariable>& obj) {
  std::vector<std::int32_t> values;
  for (const auto& e : obj->get_Type()->EnumEntries()) values.push_back(e->get_Value());
  return values;
}

// "value description", with " (help ...)" appended only where an entry has a help text.
inline std::vector<std::string> EnumEntries(const Ref<host::IHartVariable>& obj) {
  std::vector<std::string> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description() +
                    (e->get_Help().empty() ? "" : " (help " + e->get_Help() + ")"));
  }
  return shown;
}

// The description of the entry of that value, or "<none>".
inline std::string EntryText(const Ref<host::IHartVariable>& obj, int value) {
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    if (e->get_Value() == value) return e->get_Description();
  }
  return "<none>";
}

// ---- Reference lists ----

// "name/kind" of each reference on one side of a refresh relation or in an action list; nothing for a
// list never set.
template <class List>
std::vector<std::string> Names(const Ref<List>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

// Names() of one side of a refresh relation.
inline std::vector<std::string> Side(const Ref<host::IHartRelationSide>& side) { return Names(side); }

// Names() of the methods of an action list.
inline std::vector<std::string> Actions(const Ref<host::IHartReferenceList>& list) { return Names(list); }

// ---- Variables ----

// The class flags (0 to 12) that are set.
inline std::vector<int> ClassFlags(const Ref<host::IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// Read/write handling in one word: "r", "rw", "w", or "-" for neither.
inline std::string HandlingWord(const Ref<host::IHartVariable>& obj) {
  const bool read = obj->get_Handling(host::kHandlingRead);
  const bool write = obj->get_Handling(host::kHandlingWrite);
  return read ? (write ? "rw" : "r") : (write ? "w" : "-");
}

// Read/write handling as its letters: "r", "rw", "w", or "" for neither.
inline std::string HandlingLetters(const Ref<host::IHartVariable>& obj) {
  std::string h;
  if (obj->get_Handling(host::kHandlingRead)) h += "r";
  if (obj->get_Handling(host::kHandlingWrite)) h += "w";
  return h;
}

// ---- Types ----

// A float type in one line: type code, display/edit formats, the limits and the scaling factor (each
// with its kind) and the numeric flag.
inline std::string FloatShape(const Ref<host::IHartVariable>& obj) {
  auto type = obj->get_Type();
  return "code " + std::to_string(type->get_TypeCode()) + ", " + type->get_DisplayFormat() + "/" +
         type->get_EditFormat() + ", " + Describe(type->get_MinValue(0)) + " .. " + Describe(type->get_MaxValue(0)) +
         ", scaling " + Describe(type->get_ScalingFactor()) + ", numeric " + std::to_string(type->get_NumericFlag());
}

// FloatShape() of a float without limits of its own.
inline constexpr const char* kUnboundedFloat =
    "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0";

}  // namespace tarvelo::testing_support::view
