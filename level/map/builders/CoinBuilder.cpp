/*
 * Builds the shared pickup with the coin looks, then adds the coin behaviour and gives it the glow
 * as LineRef; a failed build adds nothing and returns null.
 */
#include "level/map/builders/CoinBuilder.h"

#include "engine/scene/GameObject.h"
#include "gameplay/CollectableCoin.h"
#include "level/map/builders/PickupBuilder.h"

engine::GameObject* CoinBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                       const MapObjectLooks& looks) {
  const PickupBuilder::Made made = PickupBuilder::Build(object, context, looks.coin, looks);
  if (made.object != nullptr) made.object->AddComponent<CollectableCoin>().LineRef = made.glow;
  return made.object;
}
