/*
 * Turns a map object into a boost lane by passing it, with the accelerateArea looks, to the shared
 * BuildSpeedArea template.
 */
#include "level/map/builders/AccelerateAreaBuilder.h"

#include "gameplay/AccelerateArea.h"
#include "level/map/builders/SpeedAreaBuilder.h"

engine::GameObject* AccelerateAreaBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                                 const MapObjectLooks& looks) {
  return BuildSpeedArea<AccelerateArea>(object, context, looks, looks.accelerateArea);
}
