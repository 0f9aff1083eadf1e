// A constant hash table over a fixed list of item names, built at compile time.
//
// Find(name) gives the name's position in the list (its registration position) or -1. Names compare
// exactly: same length, same bytes, case-sensitive, no trimming; so the answer is that of comparing
// the name with every entry of the list in turn, without the walk. Lookup allocates nothing.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string_view>

#include "frame/item_names.hpp"

namespace tarvelo::frame {

// The hash reads the name's first, middle and last eight bytes and its length: three loads and three
// multiplies, whatever the length. Many names differ in one digit or one word only (CurrOutp1Group_Menu,
// CurrOutp2Group_Menu), which the three windows nearly always see; names that still share a hash share
// a probe run, which is short, and the probe compares the whole name, so they are still told apart.
// The bytes are read as a little-endian number whether the table is built (at compile time) or probed
// (at run time); the plain load serves only where the machine's own order gives that number.
constexpr std::uint64_t LoadBytes(const char* p, std::size_t n) noexcept {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
  return v;
}

// Eight bytes, as one plain load where the machine's order allows.
constexpr std::uint64_t Load8(const char* p) noexcept {
  if (std::is_constant_evaluated() || std::endian::native != std::endian::little) return LoadBytes(p, 8);
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The first eight bytes of a name, or all of a shorter one.
constexpr std::uint64_t LoadHead(const char* p, std::size_t n) noexcept { return n >= 8 ? Load8(p) : LoadBytes(p, n); }

// Equal names of equal length, compared eight bytes at a time: item names are short, and a call to
// the library's general comparison would cost more than the words it compares.
constexpr bool SameName(std::string_view a, std::string_view b) noexcept {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8) return LoadBytes(a.data(), n) == LoadBytes(b.data(), n);
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (Load8(a.data() + i) != Load8(b.data() + i)) return false;
  }
  return Load8(a.data() + n - 8) == Load8(b.data() + n - 8);
}

constexpr std::uint32_t HashName(std::string_view s) noexcept {
  const std::size_t n = s.size();
  const std::uint64_t head = LoadHead(s.data(), n);
  const std::uint64_t tail = n > 8 ? Load8(s.data() + n - 8) : 0;
  const std::uint64_t middle = n > 16 ? Load8(s.data() + (n - 8) / 2) : 0;
  std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^
                    (middle * 0x165667B19E3779F9ull) ^ n;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return static_cast<std::uint32_t>(h >> 32);
}

constexpr std::size_t SlotCountFor(std::size_t n) {
  std::size_t slots = 1;
  while (slots < 2 * n) slots *= 2;  // at most half full: short probe runs
  return slots;
}

template <std::size_t N>
class NameTable {
 public:
  static constexpr std::size_t kSlots = SlotCountFor(N == 0 ? 1 : N);

  constexpr explicit NameTable(const std::array<ItemName, N>& names) : names_(names) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::uint32_t hash = HashName(names[i].name);
      std::size_t s = hash & (kSlots - 1);
      while (slots_[s].index >= 0) {
        if (names[static_cast<std::size_t>(slots_[s].index)].name == names[i].name) throw "item name registered twice";
        s = (s + 1) & (kSlots - 1);
      }
      slots_[s] = Slot{names[i].name, hash, static_cast<std::int16_t>(i)};
    }
  }

  // A slot keeps its name and the name's full hash, so a probe compares bytes only where the hashes
  // agree, without a further look into the list.
  constexpr int Find(std::string_view name) const noexcept {
    const std::uint32_t hash = HashName(name);
    std::size_t s = hash & (kSlots - 1);
    while (slots_[s].index >= 0) {
      if (slots_[s].hash == hash && SameName(slots_[s].name, name)) return slots_[s].index;
      s = (s + 1) & (kSlots - 1);
    }
    return -1;
  }

  static constexpr std::size_t size() { return N; }
  constexpr std::string_view NameAt(std::size_t i) const { return names_[i].name; }

 private:
  struct Slot {
    std::string_view name;
    std::uint32_t hash = 0;
    std::int16_t index = -1;  // position in the list; -1 for an empty slot
  };

  std::array<ItemName, N> names_;
  std::array<Slot, kSlots> slots_{};
};

inline constexpr NameTable kVariableTable{kVariableNames};
inline constexpr NameTable kCommandTable{kCommandNames};
inline constexpr NameTable kMenuTable{kMenuNames};
inline constexpr NameTable kMethodTable{kMethodNames};
inline constexpr NameTable kRelationTable{kRelationNames};
inline constexpr NameTable kCollectionTable{kCollectionNames};
inline constexpr NameTable kArrayTable{kArrayNames};

}  // namespace tarvelo::frame
