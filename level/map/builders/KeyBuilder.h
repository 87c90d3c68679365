#pragma once
// "Key": a round trigger with the Key behaviour and a gently bobbing key picture.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class KeyBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
};
