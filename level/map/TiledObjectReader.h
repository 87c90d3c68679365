#pragma once
// One Tiled object to a map-part object: its class (Tiled 1.8's "type" or the later
// "class"), its shape, its centre, size and angle in game terms, and its settings.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartObject.h"
#include "level/map/MapPartReport.h"
#include "level/map/TiledAxes.h"

class TiledObjectReader {
 public:
  TiledObjectReader(const TiledAxes& axes, MapPartReport& report) : axes_(axes), report_(report) {}

  // Nothing when the object has a problem (each is reported).
  std::optional<MapPartObject> Read(const nlohmann::json& object, int id, engine::Vec2 layerOffset);

 private:
  const MapClassSpec* ClassOf(const nlohmann::json& object, int id);
  std::optional<MapShape> ShapeOf(const nlohmann::json& object, int id, const MapClassSpec& spec);
  bool Place(const nlohmann::json& object, engine::Vec2 layerOffset, MapPartObject& out);

  const TiledAxes& axes_;
  MapPartReport& report_;
};
