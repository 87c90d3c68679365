/*
 * Binds map-object class names to the static Build functions that make them, all with one set of
 * looks. MapObjectBuilders receives callables that supply the looks themselves, so a map build
 * passes only the object and its context.
 */
#include "level/map/builders/RegisterMapObjectBuilders.h"

#include "level/map/MapObjectBuilders.h"
#include "level/map/builders/AccelerateAreaBuilder.h"
#include "level/map/builders/AccelerateBallBuilder.h"
#include "level/map/builders/BossBuilder.h"
#include "level/map/builders/CoinBuilder.h"
#include "level/map/builders/DecelerateAreaBuilder.h"
#include "level/map/builders/KeyBuilder.h"
#include "level/map/builders/ObstacleBuilder.h"
#include "level/map/builders/SlowDownBuilder.h"

namespace {

using BuildFn = engine::GameObject* (*)(const MapPartObject&, MapBuildContext&, const MapObjectLooks&);

void Add(const char* className, BuildFn build, const MapObjectLooks& looks) {
  // The looks are captured by value because the callable outlives this call, and the default
  // argument is a temporary that a reference would leave dangling.
  MapObjectBuilders::Register(className, [build, looks](const MapPartObject& object, MapBuildContext& context) {
    return build(object, context, looks);
  });
}

}  // namespace

void RegisterMapObjectBuilders(const MapObjectLooks& looks) {
  Add("Obstacle", &ObstacleBuilder::Build, looks);
  Add("AccelerateArea", &AccelerateAreaBuilder::Build, looks);
  Add("AccelerateBall", &AccelerateBallBuilder::Build, looks);
  Add("DecelerateArea", &DecelerateAreaBuilder::Build, looks);
  Add("Coin", &CoinBuilder::Build, looks);
  Add("SlowDown", &SlowDownBuilder::Build, looks);
  Add("Key", &KeyBuilder::Build, looks);
  Add("Boss", &BossBuilder::Build, looks);
  ObstacleBuilder::SetUpFallingLayer(looks);
}
