// Readable views of item objects for the density-function and concentration tests: menu entries with
// their flags, enumeration entries, relation sides, action lists, class flags and a float type's shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "host/hart.hpp"

namespace tarvelo::measurement::density_view {

using platform::Ref;

// "name/kind", with " [1]" for a read-only entry and " [0]" for flag 0.
inline std::vector<std::string> MenuEntries(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; items && i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    std::string text = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
    if (item->get_Flag(0)) text += " [0]";
    if (item->get_Flag(1)) text += " [1]";
    shown.push_back(text);
  }
  return shown;
}

// "value description", with the help appended only when it is not empty.
inline std::vector<std::string> EnumEntries(const Ref<host::IHartVariable>& obj) {
  std::vector<std::string> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description() +
                    (e->get_Help().empty() ? "" : " (help " + e->get_Help() + ")"));
  }
  return shown;
}

// "name/kind" of each reference on one side of a refresh relation.
inline std::vector<std::string> Side(const Ref<host::IHartRelationSide>& side) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; side && i < side->get_Count(); ++i) {
    names.push_back(side->get_Item(i)->get_Name() + "/" + std::to_string(side->get_Item(i)->get_Kind()));
  }
  return names;
}

// "name/kind" of each method of an action list (none for a list never set).
inline std::vector<std::string> Actions(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

inline std::vector<int> ClassFlags(const Ref<host::IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// "read/write" handling in one word: "r", "rw", "w" or "-".
inline std::string Handling(const Ref<host::IHartVariable>& obj) {
  const bool read = obj->get_Handling(host::kHandlingRead);
  const bool write = obj->get_Handling(host::kHandlingWrite);
  return read ? (write ? "rw" : "r") : (write ? "w" : "-");
}

// A float type in one line, with the kind of each limit and of the scaling factor.
inline std::string FloatShape(const Ref<host::IHartVariable>& obj) {
  auto type = obj->get_Type();
  return "code " + std::to_string(type->get_TypeCode()) + ", " + type->get_DisplayFormat() + "/" +
         type->get_EditFormat() + ", " + testing_support::Describe(type->get_MinValue(0)) + " .. " +
         testing_support::Describe(type->get_MaxValue(0)) + ", scaling " +
         testing_support::Describe(type->get_ScalingFactor()) + ", numeric " + std::to_string(type->get_NumericFlag());
}

}  // namespace tarvelo::measurement::density_view
