// Readable views of item objects for the tests of the relay outputs, the status input and the
// pulse/frequency range values: enumeration entries, menu entries, relation sides, actions, flags, types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "host/hart.hpp"

namespace tarvelo::relay_outputs::view {

using platform::Ref;

// Collects each enumeration entry's value in the order the type returns them, so a comparison
// against an expected list also checks that order.
inline std::vector<std::int32_t> EnumValues(const Ref<host::IHartVariable>& obj) {
  std::vector<std::int32_t> values;
  for (const auto& e : obj->get_Type()->EnumEntries()) values.push_back(e->get_Value());
  return values;
}

// "value description", with the help where an entry has one.
inline std::vector<std::string> EnumEntries(const Ref<host::IHartVariable>& obj) {
  std::vector<std::string> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    // The help is appended in parentheses only when it is non-empty, so an entry without help
    // reads just "value description", for example "0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO".
    shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description() +
                    (e->get_Help().empty() ? "" : " (help " + e->get_Help() + ")"));
  }
  return shown;
}

// "name/kind", with " [1]" when the entry is read-only in this menu and " [0]" for flag 0.
inline std::vector<std::string> MenuEntries(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  // The items check ends the loop at once when the menu has no item list, which gives an empty
  // result. " [0]" is appended before " [1]", so an entry with both flags ends in " [0] [1]".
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

inline std::vector<std::string> Side(const Ref<host::IHartRelationSide>& side) {
  std::vector<std::string> names;
  // A null side gives an empty list, and so does a null list in Actions below. Each name is joined
  // to its numeric kind, as in "STATERELOUTPSIMVAL1/0".
  for (std::int32_t i = 0; side && i < side->get_Count(); ++i) {
    names.push_back(side->get_Item(i)->get_Name() + "/" + std::to_string(side->get_Item(i)->get_Kind()));
  }
  return names;
}

inline std::vector<std::string> Actions(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

inline std::vector<int> ClassFlags(const Ref<host::IHartVariable>& obj) {
  std::vector<int> set;
  // Tests flags 0 through 12 inclusive and returns the set ones in ascending order, so a variable
  // with only flag 2 set gives {2}.
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

inline std::string FloatShape(const Ref<host::IHartVariable>& obj) {
  auto type = obj->get_Type();
  // Puts the type code, the display and edit formats, the bounds at index 0, the scaling factor
  // and the numeric flag on one line, with each variant rendered through Describe.
  return "code " + std::to_string(type->get_TypeCode()) + ", " + type->get_DisplayFormat() + "/" +
         type->get_EditFormat() + ", " + testing_support::Describe(type->get_MinValue(0)) + " .. " +
         testing_support::Describe(type->get_MaxValue(0)) + ", scaling " +
         testing_support::Describe(type->get_ScalingFactor()) + ", numeric " + std::to_string(type->get_NumericFlag());
}

// The text FloatShape gives for a type with code 0, both formats 5.4f, bounds of minus and plus
// 1e+21 as doubles, an integer scaling of 1 and numeric flag 0.
inline constexpr const char* kUnboundedFloat =
    "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0";

}  // namespace tarvelo::relay_outputs::view
