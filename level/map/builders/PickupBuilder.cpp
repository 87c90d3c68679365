#include "level/map/builders/PickupBuilder.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/CollectableObj.h"
#include "level/map/builders/MapObjectSetup.h"

PickupBuilder::Made PickupBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                         const MapObjectLooks::Pickup& pickup, const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  Made made;
  made.object = setup.Create();
  if (made.object == nullptr) return made;
  ReadCollecting(made.object->AddComponent<CollectableObj>(), setup);
  const float glow = pickup.glowSize;
  made.glow = &PictureChild::AddFitted(*made.object, "Glow", pickup.glow, {glow, glow}, looks.layer, looks.pickupOrder)
                   .gameObject();
  PictureChild::AddFitted(*made.object, "Display", pickup.picture, {pickup.size, pickup.size}, looks.layer,
                          looks.pickupOrder + 1);
  return made;
}

void PickupBuilder::ReadCollecting(CollectableObj& collectable, const MapObjectSetup& setup) {
  const std::string type = setup.Text("Type", "PositionY");
  if (type == "Range") {
    collectable.Type = CollectableObj::CollectType::Range;
  } else {
    if (type != "PositionY") setup.Problem("Type " + type + " is not PositionY or Range; taken as PositionY");
    collectable.Type = CollectableObj::CollectType::PositionY;
  }
  collectable.Range = setup.Float("Range", collectable.Range);
  collectable.MoveSpeed = setup.Float("MoveSpeed", collectable.MoveSpeed);
}
