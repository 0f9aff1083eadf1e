// Views of the computed items that the current output tests compare with the expected values, in these
// tests' own format (bare names, every flag of a menu entry); the shared views are in
// ../support/item_views.hpp.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/entry_classes.hpp"
#include "host/hart.hpp"
#include "platform/variant.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::current_outputs::testview {

using platform::Ref;
using platform::Variant;

inline std::vector<std::string> Names(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  if (!list) return names;
  for (std::int32_t i = 0; i < list->get_Count(); ++i) names.push_back(list->get_Item(i)->get_Name());
  return names;
}

inline std::vector<std::string> Names(const Ref<host::IHartRelationSide>& side) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < side->get_Count(); ++i) names.push_back(side->get_Item(i)->get_Name());
  return names;
}

// A menu entry as "<name>" or "<name> [1]" when it is read-only in that menu.
inline std::vector<std::string> Entries(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> entries;
  auto items = menu->get_Items();
  if (!items) return entries;
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    std::string entry = item->get_Reference()->get_Name();
    for (std::int32_t flag = 0; flag < 16; ++flag) {
      if (item->get_Flag(flag)) entry += " [" + std::to_string(flag) + "]";
    }
    entries.push_back(entry);
  }
  return entries;
}

inline Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Slot codes of I/O slots 2 and 3 (96: a current output module).
inline void Slots(refhost::ReferenceHost& host, int slot2, int slot3) {
  host.SetValue("HWBLOCKTABLEENTRY2", Int(slot2));
  host.SetValue("HWBLOCKTABLEENTRY3", Int(slot3));
}

}  // namespace tarvelo::current_outputs::testview
