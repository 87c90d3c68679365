#pragma once
// "AccelerateBall": a one-shot booster orb, a round trigger with the AccelerateBall behaviour.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class AccelerateBallBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
};
