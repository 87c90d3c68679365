#pragma once
// "SlowDown": a pickup with the CollectableSlowDown behaviour.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class SlowDownBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
};
