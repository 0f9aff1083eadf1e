// How the batching tests look at what the host received: a host with the batching option on and its
// values set by name, and the views of variables and menus in the batching tests' own format (the
// shared views are in ../support/item_views.hpp).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frame/entry_classes.hpp"
#include "host/components.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::batching_recipes::testing {

using platform::Ref;
using platform::Variant;

inline void Set(refhost::ReferenceHost& host, const std::string& name, int value) {
  host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value)));
}

// Sets every name of `values` (name, value) in turn.
inline void SetAll(refhost::ReferenceHost& host, std::initializer_list<std::pair<std::string, int>> values) {
  for (const auto& [name, value] : values) Set(host, name, value);
}

struct Handling {
  bool write;
  bool read;
  bool operator==(const Handling&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Handling& h) {
  return out << "write " << h.write << " read " << h.read;
}
inline Handling HandlingOf(const Ref<host::IHartVariable>& obj) {
  return {obj->get_Handling(host::kHandlingWrite), obj->get_Handling(host::kHandlingRead)};
}

struct EnumShown {
  std::int32_t value;
  std::string description;
  std::string help;
  bool operator==(const EnumShown&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const EnumShown& e) {
  return out << e.value << " \"" << e.description << "\" help \"" << e.help << "\"";
}
inline std::vector<EnumShown> EnumEntries(const Ref<host::IHartVariable>& obj) {
  std::vector<EnumShown> shown;
  for (const auto& e : obj->get_Type()->EnumEntries())
    shown.push_back({e->get_Value(), e->get_Description(), e->get_Help()});
  return shown;
}

// "name/kind" of every menu entry, with " ro" where flag 1 is set (and " f0" for flag 0).
inline std::vector<std::string> Entries(const Ref<host::IHartMenu>& menu) {
  std::vector<std::string> entries;
  const auto items = menu->get_Items();
  if (!items) return entries;
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    const auto item = items->get_Item(i);
    std::string text = item->get_Reference()->get_Name() + "/" + std::to_string(item->get_Reference()->get_Kind());
    if (item->get_Flag(0)) text += " f0";
    if (item->get_Flag(1)) text += " ro";
    entries.push_back(text);
  }
  return entries;
}

// The six names of a recipe family: Family("BATCHINGASSIGN") is BATCHINGASSIGN1 .. BATCHINGASSIGN6.
inline std::vector<std::string> Family(const std::string& stem) {
  std::vector<std::string> names;
  for (int k = 1; k <= 6; ++k) names.push_back(stem + std::to_string(k));
  return names;
}

}  // namespace tarvelo::batching_recipes::testing
