#pragma once
// Map parts of a scenario's own, written as the Tiled files the game reads: one object layer
// on a part five tiles wide, 100 pixels a unit, y pointing down from the part's top.
#include <nlohmann/json.hpp>
#include <string>

namespace hookline::scenarios {

// A Tiled point object at world (x, y) of a part `tilesHigh` high.
inline nlohmann::json TiledPoint(int id, const std::string& type, double x, double y, int tilesHigh) {
  return {{"id", id},       {"name", ""},           {"type", type},
          {"point", true},  {"x", (x + 2.5) * 100}, {"y", (tilesHigh - y) * 100},
          {"width", 0},     {"height", 0},          {"rotation", 0},
          {"visible", true}};
}

// A booster orb (an ellipse half a unit across) centred at world (x, y).
inline nlohmann::json TiledOrb(int id, double x, double y, int tilesHigh) {
  return {{"id", id},
          {"name", ""},
          {"type", "AccelerateBall"},
          {"ellipse", true},
          {"x", (x + 2.5) * 100 - 25},
          {"y", (tilesHigh - y) * 100 - 25},
          {"width", 50},
          {"height", 50},
          {"rotation", 0},
          {"visible", true}};
}

// The launch pad: a hook one unit up with an orb on each side of its swing circle, which the
// ball swings into without a tap and is fired straight up.
inline nlohmann::json LaunchPadObjects(int tilesHigh) {
  return nlohmann::json::array(
      {TiledPoint(1, "Node", 0, 1.0, tilesHigh), TiledOrb(2, -1.0, 1.0, tilesHigh), TiledOrb(3, 1.0, 1.0, tilesHigh)});
}

// The part's file text.
inline std::string TiledPart(int tilesHigh, const nlohmann::json& objects) {
  const nlohmann::json layer{{"id", 1}, {"name", "Objects"}, {"type", "objectgroup"}, {"x", 0},
                             {"y", 0},  {"visible", true},   {"opacity", 1},          {"objects", objects}};
  const nlohmann::json map{
      {"type", "map"},
      {"version", "1.8"},
      {"orientation", "orthogonal"},
      {"infinite", false},
      {"width", 5},
      {"height", tilesHigh},
      {"tilewidth", 100},
      {"tileheight", 100},
      {"tilesets", nlohmann::json::array()},
      {"properties", nlohmann::json::array({{{"name", "Height"}, {"type", "float"}, {"value", tilesHigh}}})},
      {"layers", nlohmann::json::array({layer})}};
  return map.dump(1);
}

}  // namespace hookline::scenarios
