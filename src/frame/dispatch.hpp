// Compile-time dispatch: from a name to the procedures of the item that carries it.
//
// LayOut places the entries that the subsystems offer by the registration position of their names,
// so a lookup is one hash probe and one array read. It runs when the component is compiled, and a
// name that is not registered with that kind, or offered twice, stops the build.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "frame/name_table.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::frame {

template <class Entry, std::size_t N>
consteval std::array<const Entry*, N> LayOut(const NameTable<N>& names, std::span<const SubsystemItems> subsystems,
                                             std::span<const Entry> SubsystemItems::*kind) {
  std::array<const Entry*, N> slots{};
  for (const SubsystemItems& subsystem : subsystems) {
    for (const Entry& entry : subsystem.*kind) {
      const int position = names.Find(entry.name);
      if (position < 0) throw "item procedures for a name that is not registered with this kind";
      if (slots[static_cast<std::size_t>(position)] != nullptr) throw "item procedures given twice";
      slots[static_cast<std::size_t>(position)] = &entry;
    }
  }
  return slots;
}

// The entry of the item that carries `name`, or null (no such item, or its procedures not built yet).
template <class Entry, std::size_t N>
const Entry* FindEntry(const NameTable<N>& names, const std::array<const Entry*, N>& entries,
                       std::string_view name) noexcept {
  const int position = names.Find(name);
  return position < 0 ? nullptr : entries[static_cast<std::size_t>(position)];
}

// The shape of every object lookup: call the item's procedure and keep what it returns in `obj`; without
// one, `obj` comes back as it was passed. An error of the procedure leaves `obj` as the procedure left it.
template <class Obj, class Entry, std::size_t N, class Proc>
Ref<Obj> Dispatch(const NameTable<N>& names, const std::array<const Entry*, N>& entries, Proc Entry::*proc,
                  KernelArg kernel, ModelArg model, std::string_view name, Ref<Obj>& obj) {
  const Entry* entry = FindEntry(names, entries, name);
  if (entry != nullptr && entry->*proc != nullptr) obj = (entry->*proc)(kernel, model, obj);
  return obj;
}

}  // namespace tarvelo::frame
