/*
 * Turns hex text into a colour with channels from 0 to 1, one channel per digit or digit pair.
 */
#include "data/HexColor.h"

#include <array>
#include <cstddef>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<engine::Color> HexColor::Parse(std::string_view hex) {
  const std::size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const std::size_t channels = shortForm ? n : n / 2;
  std::array<float, 4> rgba{0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < channels; ++i) {
    // The short form reads one digit as both halves: "F80" becomes FF, 88 and 00, that is 255, 136
    // and 0 before the division.
    const int high = HexDigit(hex[shortForm ? i : 2 * i]);
    const int low = HexDigit(hex[shortForm ? i : 2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    rgba[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return engine::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}
