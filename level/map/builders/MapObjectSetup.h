#pragma once
// What every builder of a map object does first: read the object's settings (the catalog's
// default where the object has none, as a loaded part always has them), report a problem
// naming the part and the object, and make the object under the part's root where the part
// puts it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Math.h"
#include "level/map/MapObjectBuilders.h"
#include "level/map/MapPartObject.h"

namespace engine {
class GameObject;
}

class MapObjectSetup {
 public:
  MapObjectSetup(const MapPartObject& object, MapBuildContext& context) : object_(object), context_(context) {}

  // The setting, else the catalog's default, else `fallback`. An int stands for a float.
  float Float(std::string_view name, float fallback = 0.0f) const;
  int Int(std::string_view name, int fallback = 0) const;
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  // None when neither the object nor the catalog gives a pair or an object.
  std::optional<engine::Vec2> Pair(std::string_view name) const;
  std::optional<int> ObjectId(std::string_view name) const;

  // "MapPart 25, object 6 (Boss): <what>" to the log.
  void Problem(std::string_view what) const;
  // A shaped object needs a width and a height above 0; false (reported) otherwise.
  bool HasArea() const;

  // The object, under the part's root at its place and angle, listed by its id for the
  // links of the part; null (reported) when the build has no root.
  engine::GameObject* Create() const;

  const MapPartObject& object() const { return object_; }
  MapBuildContext& context() const { return context_; }

 private:
  const MapPartValue* Value(std::string_view name) const;

  const MapPartObject& object_;
  MapBuildContext& context_;
};
