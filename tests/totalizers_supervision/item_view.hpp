// Readable views of item objects for the totalizer and supervision tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/hart.hpp"

namespace tarvelo::totalizers_supervision::view {

using platform::Ref;

// "name/kind", with " [1]" for an entry that is read only in its menu.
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

inline std::vector<int> EntryValues(const Ref<host::IHartVariable>& obj) {
  std::vector<int> values;
  for (const auto& e : obj->get_Type()->EnumEntries()) values.push_back(e->get_Value());
  return values;
}

inline std::string EntryText(const Ref<host::IHartVariable>& obj, int value) {
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    if (e->get_Value() == value) return e->get_Description();
  }
  return "<none>";
}

// "name/kind" of each reference on one side of a refresh relation or in an action list.
template <class List>
std::vector<std::string> Names(const Ref<List>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

inline std::vector<int> ClassFlags(const Ref<host::IHartVariable>& obj) {
  std::vector<int> set;
  for (int flag = 0; flag < 13; ++flag) {
    if (obj->get_Classes()->get_Flag(flag)) set.push_back(flag);
  }
  return set;
}

// "rw", "r" or "" (neither flag).
inline std::string Handling(const Ref<host::IHartVariable>& obj) {
  std::string h;
  if (obj->get_Handling(host::kHandlingRead)) h += "r";
  if (obj->get_Handling(host::kHandlingWrite)) h += "w";
  return h;
}

}  // namespace tarvelo::totalizers_supervision::view
