#pragma once
// A parsed Tiled JSON document to a map part: the map's frame (an orthogonal, finite map
// 500 pixels wide), its Height, and the objects of its object layers (group layers are
// walked into, layer offsets applied). Every problem is reported; a part comes back only
// when there is none.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>

#include "level/map/MapPartFile.h"
#include "level/map/MapPartReport.h"
#include "level/map/TiledAxes.h"

class TiledMapReader {
 public:
  explicit TiledMapReader(MapPartReport& report) : report_(report) {}

  std::optional<MapPartFile> Read(const nlohmann::json& map);

 private:
  bool ReadFrame(const nlohmann::json& map, MapPartFile& part);
  void ReadLayers(const nlohmann::json& layers, engine::Vec2 offset, const TiledAxes& axes, MapPartFile& part);
  void ReadObjects(const nlohmann::json& layer, engine::Vec2 offset, const TiledAxes& axes, MapPartFile& part);

  MapPartReport& report_;
  float pixelHeight_ = 0.0f;
  std::set<int> ids_;
};
