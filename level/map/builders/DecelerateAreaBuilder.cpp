/*
 * Turns a map object into a slow lane by passing it, with the decelerateArea looks, to the shared
 * BuildSpeedArea template.
 */
#include "level/map/builders/DecelerateAreaBuilder.h"

#include "gameplay/DecelerateArea.h"
#include "level/map/builders/SpeedAreaBuilder.h"

engine::GameObject* DecelerateAreaBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                                 const MapObjectLooks& looks) {
  return BuildSpeedArea<DecelerateArea>(object, context, looks, looks.decelerateArea);
}
