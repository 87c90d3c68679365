#pragma once
// One object of a map part in game terms: where its centre is in the part (world units,
// origin at the part's bottom centre, y up), how big it is, how it is turned and its
// settings, every one present (those the file leaves out carry their default).
#include <map>
#include <string>
#include <string_view>

#include "engine/system/Math.h"
#include "level/map/MapPartValue.h"
#include "level/map/MapShape.h"

struct MapPartObject {
  int Id = 0;         // Tiled's object id, unique in its part
  std::string Class;  // "Node", "Obstacle", ... (see MapPartCatalog)
  std::string Name;   // the designer's label, may be empty
  MapShape Shape = MapShape::Point;
  engine::Vec2 Position;  // centre (a point's own place)
  engine::Vec2 Size;      // full width and height; zero for a point
  float Rotation = 0.0f;  // degrees, anticlockwise about the centre
  std::map<std::string, MapPartValue, std::less<>> Properties;

  bool operator==(const MapPartObject&) const = default;

  // The setting in the asked type; `fallback` when it is absent or of another type (which a
  // loaded part never has for its class's own settings).
  int Int(std::string_view name, int fallback = 0) const;
  float Float(std::string_view name, float fallback = 0.0f) const;
  bool Bool(std::string_view name, bool fallback = false) const;
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  engine::Vec2 Pair(std::string_view name, engine::Vec2 fallback = {}) const;
  int ObjectId(std::string_view name) const;  // 0: none
};
