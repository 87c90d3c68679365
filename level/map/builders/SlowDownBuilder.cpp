/*
 * Builds the shared pickup with the slow-down looks, then adds its own behaviour with the glow as
 * LineRef; when no object was made, it returns null untouched.
 */
#include "level/map/builders/SlowDownBuilder.h"

#include "engine/scene/GameObject.h"
#include "gameplay/CollectableSlowDown.h"
#include "level/map/builders/PickupBuilder.h"

engine::GameObject* SlowDownBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                           const MapObjectLooks& looks) {
  const PickupBuilder::Made made = PickupBuilder::Build(object, context, looks.slowDown, looks);
  if (made.object != nullptr) made.object->AddComponent<CollectableSlowDown>().LineRef = made.glow;
  return made.object;
}
