#pragma once
// "AccelerateArea": a boost lane, a trigger rectangle with the AccelerateArea behaviour.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class AccelerateAreaBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
};
