#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vornakit::model {

// An opaque colour as 0xAARRGGBB (the form QColor::fromRgba takes).
using Argb = std::uint32_t;

// The host's theme colours by name ("col_main_bg2", ...).
using HostColorMap = std::map<std::string, Argb>;

// The host sends a colour as 0xRRGGBB in a signed 32-bit integer. The result is always opaque: bits above the
// 24 colour bits (negative or oversized values from a faulty host) are dropped instead of leaking into alpha.
constexpr Argb hostColorToArgb(std::int64_t rgb) {
  return 0xFF000000u | static_cast<Argb>(static_cast<std::uint64_t>(rgb) & 0x00FFFFFFu);
}

constexpr std::uint8_t argbRed(Argb c) {
  return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t argbGreen(Argb c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t argbBlue(Argb c) {
  return static_cast<std::uint8_t>(c);
}
constexpr std::uint8_t argbAlpha(Argb c) {
  return static_cast<std::uint8_t>(c >> 24);
}

}  // namespace vornakit::model
