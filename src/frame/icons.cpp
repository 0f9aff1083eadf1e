// The two icons of the component's file, drawn as character maps: one character a pixel, mapped to a
// colour by the icon's palette. Icon 100 is the maker's logo (32 x 32), icon 101 the device (48 x 48):
// a measuring tube between two flanges, its bent tubes below and the transmitter housing on top.
#include "frame/icons.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo::frame {
namespace {

// Maps one character of an icon row to its 24-bit colour.
struct PaletteEntry {
  char key;
  std::uint8_t r, g, b;
};

// Keys must be unique, because Draw stops at the first match. '.' and 'w' carry the same colour,
// so they differ only as keys.
constexpr std::array<PaletteEntry, 7> kPalette{{
    {'.', 255, 255, 255},  // background
    {'b', 0, 61, 122},     // maker blue
    {'w', 255, 255, 255},  // logo letter
    {'o', 240, 130, 0},    // accent bar
    {'s', 176, 184, 192},  // stainless tube
    {'d', 70, 76, 84},     // flanges and housing outline
    {'g', 150, 200, 120},  // display window
}};

// Draw uses the row count as both width and height, so this map has 32 rows and each row must be
// 32 characters long.
constexpr std::array<std::string_view, 32> kManufacturerIcon{{
    "................................",
    "..bbbbbbbbbbbbbbbbbbbbbbbbbbbb..",
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    ".bbbwwwwwbbbbbbbbbbbbbbwwwwwbbb.",
    ".bbbbwwwwbbbbbbbbbbbbbbwwwwbbbb.",
    ".bbbbwwwwwbbbbbbbbbbbbwwwwwbbbb.",
    ".bbbbbwwwwbbbbbbbbbbbbwwwwbbbbb.",
    ".bbbbbwwwwbbbbbbbbbbbwwwwwbbbbb.",
    ".bbbbbbwwwwbbbbbbbbbbwwwwbbbbbb.",
    ".bbbbbbwwwwbbbbbbbbbbwwwwbbbbbb.",
    ".bbbbbbwwwwwbbbbbbbbwwwwwbbbbbb.",
    ".bbbbbbbwwwwbbbbbbbbwwwwbbbbbbb.",
    ".bbbbbbbwwwwwbbbbbbwwwwwbbbbbbb.",
    ".bbbbbbbbwwwwbbbbbbwwwwbbbbbbbb.",
    ".bbbbbbbbwwwwwbbbbwwwwwbbbbbbbb.",
    ".bbbbbbbbbwwwwbbbbwwwwbbbbbbbbb.",
    ".bbbbbbbbbwwwwwbbwwwwwbbbbbbbbb.",
    ".bbbbbbbbbbwwwwbbwwwwbbbbbbbbbb.",
    ".bbbbbbbbbbwwwwbbwwwwbbbbbbbbbb.",
    ".bbbbbbbbbbwwwwwwwwwwbbbbbbbbbb.",
    ".bbbbbbbbbbbwwwwwwwwbbbbbbbbbbb.",
    ".bbbbbbbbbbbwwwwwwwwbbbbbbbbbbb.",
    ".bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb.",
    ".bbbbboooooooooooooooooooobbbbb.",
    ".bbbbboooooooooooooooooooobbbbb.",
    ".bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.",
    "..bbbbbbbbbbbbbbbbbbbbbbbbbbbb..",
    "................................",
}};

// Likewise 48 rows, each of which must hold 48 characters.
constexpr std::array<std::string_view, 48> kDeviceIcon{{
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................bbbbbbbbbbbbbbbb................",
    "................bbbbbbbbbbbbbbbb................",
    "................bbggggggggggggbb................",
    "................bbggggggggggggbb................",
    "................bbggggggggggggbb................",
    "................bbggggggggggggbb................",
    "................bbggggggggggggbb................",
    "................bbbbbbbbbbbbbbbb................",
    "................bbbbbbbbbbbbbbbb................",
    "................bbbbbbbbbbbbbbbb................",
    "................bbbbbbbbbbbbbbbb................",
    "................bbbbbbbbbbbbbbbb................",
    "..dddd..........bbbbbbbbbbbbbbbb..........dddd..",
    "..dddd..........bbbbbbbbbbbbbbbb..........dddd..",
    "..dddd................dddd................dddd..",
    "..dddd................dddd................dddd..",
    "..ddddssssssssssssssssssssssssssssssssssssdddd..",
    "..ddddssssssssssssssssssssssssssssssssssssdddd..",
    "..ddddssssssssssssssssssssssssssssssssssssdddd..",
    "..ddddssssssssssssssssssssssssssssssssssssdddd..",
    "..ddddssssssssssssssssssssssssssssssssssssdddd..",
    "..ddddssssssssssssssssssssssssssssssssssssdddd..",
    "..dddd....d.sss..................sss.d....dddd..",
    "..dddd....d.sss..................sss.d....dddd..",
    "..dddd....d.sss..................sss.d....dddd..",
    "..dddd....d.sss..................sss.d....dddd..",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.sss..................sss.d..........",
    "..........d.ssssssssssssssssssssssss.d..........",
    "..........d.ssssssssssssssssssssssss.d..........",
    "..........d.ssssssssssssssssssssssss.d..........",
    "..........d..........................d..........",
    "..........dddddddddddddddddddddddddddd..........",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
}};

// N is deduced from the array length and serves as both sides of the picture; rows are read top to
// bottom and characters left to right.
template <std::size_t N>
platform::Ref<platform::IPicture> Draw(const std::array<std::string_view, N>& rows) {
  std::vector<std::uint8_t> rgb;
  // Three bytes per pixel: 32 x 32 x 3 = 3072 bytes for the logo, 48 x 48 x 3 = 6912 for the
  // device.
  rgb.reserve(N * N * 3);
  for (std::string_view row : rows) {
    for (char key : row) {
      // Linear search over the seven palette entries. A character with no entry adds no bytes, so
      // every later pixel shifts and the buffer falls short of N * N * 3.
      for (const PaletteEntry& entry : kPalette) {
        if (entry.key != key) continue;
        // Bytes go in r, g, b order.
        rgb.insert(rgb.end(), {entry.r, entry.g, entry.b});
        break;
      }
    }
  }
  // The buffer is moved into the new picture, and each call builds a fresh one.
  return platform::NewPicture(static_cast<std::int32_t>(N), static_cast<std::int32_t>(N), std::move(rgb));
}

}  // namespace

// The ids match kManufacturerIconId and kDeviceIconId but are written here as literals; each call
// draws the icon again from its map.
platform::Ref<platform::IPicture> LoadIcon(std::int32_t id) {
  switch (id) {
    case 100:
      return Draw(kManufacturerIcon);
    case 101:
      return Draw(kDeviceIcon);
    default:
      // Any other id throws instead of returning an empty reference; LoadIcon(102), for instance,
      // raises E_INVALIDARG with the text no icon resource 102.
      throw platform::HostError(platform::E_INVALIDARG, "LoadIcon", "no icon resource " + std::to_string(id));
  }
}

}  // namespace tarvelo::frame
