#pragma once
// Web-style hexadecimal colours without the "#": RGB, RGBA, RRGGBB or RRGGBBAA.
#include <optional>
#include <string_view>

#include "engine/system/Math.h"

class HexColor {
 public:
  // Alpha is opaque when not given; nothing when the text is not one of the four forms.
  static std::optional<engine::Color> Parse(std::string_view hex);
};
