#include "level/map/builders/AccelerateBallBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/AccelerateBall.h"
#include "level/map/builders/MapObjectSetup.h"

namespace {

// The breath plays on a holder of the picture: the orb's own scale is what it shrinks away by.
void AddPulse(engine::GameObject& made, const MapPartObject& object, const MapObjectLooks::Orb& looks,
              const MapObjectLooks& all) {
  engine::GameObject& holder = engine::GameObject::Create("Display", &made.transform());
  PictureChild::AddFitted(holder, "Orb", looks.picture, object.Size, all.layer, all.pickupOrder);
  auto& animator = holder.AddComponent<engine::Animator>();
  const float s = looks.pulseScale;
  const float t = looks.pulseSeconds;
  animator.AddClip("Pulse", engine::AnimationClip("Pulse")
                                .Scale({{0, {1.0f, 1.0f}, engine::Ease::InOutSine},
                                        {t / 2.0f, {s, s}, engine::Ease::InOutSine},
                                        {t, {1.0f, 1.0f}}})
                                .Loop());
  animator.SetDefaultTrigger("Pulse");
}

}  // namespace

engine::GameObject* AccelerateBallBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                                 const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  if (!setup.HasArea()) return nullptr;
  engine::GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  auto& zone = made->AddComponent<engine::CircleCollider2D>();
  // The radius comes from the width alone: a Size of 0.8 by 0.8 gives 0.4.
  zone.SetRadius(object.Size.x / 2.0f);
  zone.SetIsTrigger(true);
  made->AddComponent<AccelerateBall>().ColliderRef = &zone;
  AddPulse(*made, object, looks.accelerateBall, looks);
  return made;
}
