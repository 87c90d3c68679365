/*
 * Builds the part that coins and slow-downs have in common: the object, its collecting settings, a
 * glow and a picture in front of it. The caller gets object and glow together, so that it can add
 * its own behaviour and link the glow to it.
 */
#include "level/map/builders/PickupBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/CollectableObj.h"
#include "level/map/builders/MapObjectSetup.h"

PickupBuilder::Made PickupBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                         const MapObjectLooks::Pickup& pickup, const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  Made made;
  made.object = setup.Create();
  // Both pointers are still null here, so a caller needs to test only the object.
  if (made.object == nullptr) return made;
  ReadCollecting(made.object->AddComponent<CollectableObj>(), setup);
  const float glow = pickup.glowSize;
  made.glow = &PictureChild::AddFitted(*made.object, "Glow", pickup.glow, {glow, glow}, looks.layer, looks.pickupOrder)
                   .gameObject();
  AddDisplay(*made.object, pickup, looks);
  return made;
}

// The turn plays on a holder of the picture: the pickup's own scale is what it shrinks away
// by as it flies to the ball, and the picture's scale fits it to its size.
void PickupBuilder::AddDisplay(engine::GameObject& made, const MapObjectLooks::Pickup& pickup,
                               const MapObjectLooks& looks) {
  const engine::Vec2 size{pickup.size, pickup.size};
  // The second test keeps the rest before the turn from going negative, which would put the clip's
  // keys out of order. A pickup without turn times, such as the default slow-down, gets a still
  // picture and no animator.
  if (pickup.turnSeconds <= 0.0f || pickup.turnEverySeconds < pickup.turnSeconds) {
    PictureChild::AddFitted(made, "Display", pickup.picture, size, looks.layer, looks.pickupOrder + 1);
    return;
  }
  engine::GameObject& holder = engine::GameObject::Create("Display", &made.transform());
  PictureChild::AddFitted(holder, "Picture", pickup.picture, size, looks.layer, looks.pickupOrder + 1);
  auto& animator = holder.AddComponent<engine::Animator>();
  // For the default coin (0.5 s of turning every 2.4 s) the rest lasts 1.9 s, the sliver comes at
  // 2.15 s and full width is back at 2.4 s, where the loop starts over.
  const float rest = pickup.turnEverySeconds - pickup.turnSeconds;
  const float half = pickup.turnSeconds / 2.0f;
  // Still for a while, then the face narrows to a sliver and widens again, as a turning coin's.
  animator.AddClip("Turn", engine::AnimationClip("Turn")
                               .Scale({{0.0f, {1.0f, 1.0f}},
                                       {rest, {1.0f, 1.0f}, engine::Ease::InSine},
                                       {rest + half, {0.08f, 1.0f}, engine::Ease::OutSine},
                                       {pickup.turnEverySeconds, {1.0f, 1.0f}}})
                               .Loop());
  animator.SetDefaultTrigger("Turn");
}

// An unknown Type is reported and falls back to PositionY, so the pickup is still built. Range and
// MoveSpeed pass the component's present values as fallbacks, which keeps them when neither the
// object nor the catalog gives one.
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
