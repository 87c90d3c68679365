#pragma once
// "DecelerateArea": a slow lane, a trigger rectangle with the DecelerateArea behaviour.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class DecelerateAreaBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
};
