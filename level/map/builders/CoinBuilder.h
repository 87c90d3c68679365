#pragma once
// "Coin": a pickup with the CollectableCoin behaviour.
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

class CoinBuilder {
 public:
  static engine::GameObject* Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks& looks);
};
