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

// The hash reads the name's first and last eight bytes and its length: two loads and two multiplies,
// whatever the length. Names that differ only in the middle (CurrOutp1Group_Menu, CurrOutp2Group_Menu)
// share a hash and so a probe run, which is short; the probe compares the whole name, so they are still
// told apart. The bytes are read as a little-endian number whether the table is built (at compile time)
// or probed (at run time); the plain load serves only where the machine's own order gives that number.
constexpr std::uint64_t LoadBytes(const char* p, std::size_t n) noexcept {
  std::uint64_t v = 0;
  if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
  } else if (n != 0) {
    std::memcpy(&v, p, n);
  }
  return v;
}

constexpr std::uint32_t HashName(std::string_view s) noexcept {
  const std::size_t n = s.size();
  const std::uint64_t head = LoadBytes(s.data(), n < 8 ? n : 8);
  const std::uint64_t tail = n > 8 ? LoadBytes(s.data() + n - 8, 8) : 0;
  std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n;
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
    for (auto& slot : slots_) slot = -1;
    for (std::size_t i = 0; i < N; ++i) {
      std::size_t s = HashName(names[i].name) & (kSlots - 1);
      while (slots_[s] >= 0) {
        if (names[names_index(s)].name == names[i].name) throw "item name registered twice";
        s = (s + 1) & (kSlots - 1);
      }
      slots_[s] = static_cast<std::int16_t>(i);
    }
  }

  constexpr int Find(std::string_view name) const noexcept {
    std::size_t s = HashName(name) & (kSlots - 1);
    while (slots_[s] >= 0) {
      const std::string_view candidate = names_[static_cast<std::size_t>(slots_[s])].name;
      if (candidate.size() == name.size() && candidate == name) return slots_[s];
      s = (s + 1) & (kSlots - 1);
    }
    return -1;
  }

  static constexpr std::size_t size() { return N; }
  constexpr std::string_view NameAt(std::size_t i) const { return names_[i].name; }

 private:
  constexpr std::size_t names_index(std::size_t slot) const { return static_cast<std::size_t>(slots_[slot]); }

  std::array<ItemName, N> names_;
  std::array<std::int16_t, kSlots> slots_{};
};

inline constexpr NameTable kVariableTable{kVariableNames};
inline constexpr NameTable kCommandTable{kCommandNames};
inline constexpr NameTable kMenuTable{kMenuNames};
inline constexpr NameTable kMethodTable{kMethodNames};
inline constexpr NameTable kRelationTable{kRelationNames};
inline constexpr NameTable kCollectionTable{kCollectionNames};
inline constexpr NameTable kArrayTable{kArrayNames};

}  // namespace tarvelo::frame
