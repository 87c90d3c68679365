#pragma once
// Map parts of a scenario's own, written as the Tiled files the game reads: one object layer
// on a part five tiles wide, 100 pixels a unit, y pointing down from the part's top.
#include <nlohmann/json.hpp>
#include <string>

#include "level/map/MapPartTestSupport.h"

namespace hookline::scenarios {

// A Tiled point object at world (x, y) of a part `tilesHigh` high.
inline nlohmann::json TiledPoint(int id, const std::string& type, double x, double y, int tilesHigh) {
  return mapparts_test::Point(id, type, (x + 2.5) * 100, (tilesHigh - y) * 100);
}

// A booster orb (an ellipse half a unit across) centred at world (x, y).
inline nlohmann::json TiledOrb(int id, double x, double y, int tilesHigh) {
  return mapparts_test::Round(id, "AccelerateBall", (x + 2.5) * 100 - 25, (tilesHigh - y) * 100 - 25, 50, 50);
}

// The launch pad: a hook one unit up with an orb on each side of its swing circle, which the
// ball swings into without a tap and is fired straight up.
inline nlohmann::json LaunchPadObjects(int tilesHigh) {
  return nlohmann::json::array(
      {TiledPoint(1, "Node", 0, 1.0, tilesHigh), TiledOrb(2, -1.0, 1.0, tilesHigh), TiledOrb(3, 1.0, 1.0, tilesHigh)});
}

// The part's file text.
inline std::string TiledPart(int tilesHigh, const nlohmann::json& objects) {
  const nlohmann::json height = mapparts_test::Property("Height", "float", tilesHigh);
  return mapparts_test::Map(tilesHigh, objects, nlohmann::json::array({height})).dump(1);
}

}  // namespace hookline::scenarios
