#pragma once
// One setting of a map-part object, already in the type its class asks for.
#include <string>
#include <variant>

#include "engine/system/Math.h"

// Another object of the same part, by its Tiled id (a boss names its hidden lane this way).
struct MapObjectRef {
  int Id = 0;
  bool operator==(const MapObjectRef&) const = default;
};

// bool, int, float, text (also an enumeration member's name), two numbers ("a|b" in the
// file) or an object reference.
using MapPartValue = std::variant<bool, int, float, std::string, engine::Vec2, MapObjectRef>;
