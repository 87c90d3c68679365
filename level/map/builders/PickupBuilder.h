#pragma once
// What coins and slow-downs share: a point with the CollectableObj behaviour read from the
// pickup settings (Type, Range, MoveSpeed), a picture and a glow behind it that the pickup
// hides when it is collected; a coin's picture turns now and then (MapObjectLooks::Pickup).
#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/MapObjectLooks.h"

namespace engine {
class GameObject;
}
class CollectableObj;
class MapObjectSetup;

class PickupBuilder {
 public:
  struct Made {
    engine::GameObject* object = nullptr;  // null: nothing made
    engine::GameObject* glow = nullptr;    // the pickup's LineRef
  };
  static Made Build(const MapPartObject& object, MapBuildContext& context, const MapObjectLooks::Pickup& pickup,
                    const MapObjectLooks& looks);

 private:
  static void ReadCollecting(CollectableObj& collectable, const MapObjectSetup& setup);
  static void AddDisplay(engine::GameObject& made, const MapObjectLooks::Pickup& pickup, const MapObjectLooks& looks);
};
