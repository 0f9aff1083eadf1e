// A menu's entries as "name/kind" with " [0]" and " [1]" for the qualifier flags, "<none>" for an
// entry without reference.
#pragma once

#include <string>
#include <vector>

#include "host/hart.hpp"

namespace tarvelo::dtm_menus::testing_view {

inline std::vector<std::string> MenuEntries(const platform::Ref<host::IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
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
inline std::vector<std::string> EntryNames(const platform::Ref<host::IHartMenu>& menu) {
  std::vector<std::string> names;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) names.push_back(items->get_Item(i)->get_Reference()->get_Name());
  return names;
}

}  // namespace tarvelo::dtm_menus::testing_view
