#pragma once
// Every class a map-part object may have and every setting of each, with its type, unit,
// default and allowed values. The loader checks parts against it and the designer's docs
// and Tiled's object types are written from it, so the three never disagree.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/map/MapPartValue.h"
#include "level/map/MapShape.h"

enum class MapPropertyType {
  Bool,
  Int,
  Float,
  Enum,    // a member's name, written as a Tiled string
  Pair,    // two numbers written as the Tiled string "a|b"
  Object,  // another object of the part, a Tiled object property
};

struct MapPropertySpec {
  const char* Name = "";
  MapPropertyType Type = MapPropertyType::Float;
  const char* Unit = "";                 // "world units", "units per second", "" for none
  std::optional<MapPartValue> Default;   // none: the setting is required
  std::vector<std::string> Choices;      // the members of an Enum, or the only allowed ints
  std::optional<float> Min;              // lowest allowed number
  bool MinExclusive = false;             // Min itself is not allowed
  const char* RequiredWhenNonZero = "";  // required only while this other setting is not 0
  const char* Meaning = "";

  bool Required() const { return !Default.has_value(); }
  // The allowed values in words ("1, 2 or 3", "> 0", "Common, Unstable or Snipe"); empty
  // when any value of the type will do.
  std::string AllowedText() const;
  // What is wrong with a value of the right type, or nothing.
  std::optional<std::string> CheckValue(const MapPartValue& value) const;
};

struct MapClassSpec {
  const char* Name = "";
  std::vector<MapShape> Shapes;  // the first is what a new object of the class should be
  std::vector<MapPropertySpec> Properties;
  const char* Meaning = "";

  const MapPropertySpec* FindProperty(std::string_view name) const;
  bool Allows(MapShape shape) const;
  std::string ShapesText() const;  // "point", "rectangle or ellipse"
};

class MapPartCatalog {
 public:
  static const std::vector<MapClassSpec>& Classes();
  static const MapClassSpec* Find(std::string_view className);
  // The map's own settings (only `Height`; its default is the map's pixel height / 100).
  static const std::vector<MapPropertySpec>& MapProperties();

  static std::string TypeName(MapPropertyType type);  // "int", "float", "enum", ...
  // How the setting is written in Tiled: "int", "float", "bool", "string" or "object".
  static const char* TiledType(MapPropertyType type);
  static std::string ValueText(const MapPartValue& value);  // "1", "0.1", "Common", "-1|1"
};
