// Readable views of item objects for the tests of the system, sensor and service parameters: a menu's
// entries with their flags, an enumeration's entries, a relation's sides, a type's limits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "host/hart.hpp"

namespace tarvelo::measurement::view {

using platform::Ref;

// "name/kind", with " [1]" when the entry is read-only in this menu and " [0]" for flag 0.
inline std::vector<std::string> MenuEntries(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    std::string text = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
    if (item->get_Flag(0)) text += " [0]";
    if (item->get_Flag(1)) text += " [1]";
    shown.push_back(text);
  }
  return shown;
}

// "value description"; every entry of these Parts has the empty help, which is checked here.
inline std::vector<std::string> EnumEntries(const Ref<host::IHartVariable>& obj) {
  std::vector<std::string> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description() +
                    (e->get_Help().empty() ? "" : " (help " + e->get_Help() + ")"));
  }
  return shown;
}

inline std::vector<std::int32_t> EnumValues(const Ref<host::IHartVariable>& obj) {
  std::vector<std::int32_t> values;
  for (const auto& e : obj->get_Type()->EnumEntries()) values.push_back(e->get_Value());
  return values;
}

// "name/kind" of each reference on one side of a refresh relation.
inline std::vector<std::string> Side(const Ref<host::IHartRelationSide>& side) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; side && i < side->get_Count(); ++i) {
    names.push_back(side->get_Item(i)->get_Name() + "/" + std::to_string(side->get_Item(i)->get_Kind()));
  }
  return names;
}

// "name/kind" of each method of an action list.
inline std::vector<std::string> Actions(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

// The 13 class flags that are set.
inline std::vector<int> ClassFlags(const Ref<host::IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// A float type in one line: "formats display/edit, range min .. max" with the kind of each limit.
inline std::string FloatShape(const Ref<host::IHartVariable>& obj) {
  auto type = obj->get_Type();
  return "code " + std::to_string(type->get_TypeCode()) + ", " + type->get_DisplayFormat() + "/" +
         type->get_EditFormat() + ", " + testing_support::Describe(type->get_MinValue(0)) + " .. " +
         testing_support::Describe(type->get_MaxValue(0)) + ", scaling " +
         testing_support::Describe(type->get_ScalingFactor()) + ", numeric " + std::to_string(type->get_NumericFlag());
}

}  // namespace tarvelo::measurement::view
