#pragma once
// Tiled's custom properties of one object (or of the map) checked against the settings its
// class has: each known setting in its type and within its allowed values, the defaults of
// those left out, and a problem for every unknown, repeated, mistyped, bad or missing one.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartReport.h"

class MapPropertyReader {
 public:
  using Values = std::map<std::string, MapPartValue, std::less<>>;

  // `owner` starts every message ("Node", "map"); `objectId` is 0 for the map. `defaults`
  // supplies defaults that depend on the file (the map's Height).
  MapPropertyReader(std::string owner, int objectId, MapPartReport& report);

  Values Read(const nlohmann::json* properties, const std::vector<MapPropertySpec>& specs, const Values& defaults = {});

 private:
  void ReadOne(const nlohmann::json& property, const std::vector<MapPropertySpec>& specs, Values& values);
  bool Convert(const nlohmann::json& property, const MapPropertySpec& spec, MapPartValue& value);
  void Complete(const std::vector<MapPropertySpec>& specs, const Values& defaults, Values& values);
  void Problem(const std::string& message);

  std::string owner_;
  int objectId_;
  MapPartReport& report_;
  std::set<std::string, std::less<>> seen_;  // named in the file, good or bad
};
