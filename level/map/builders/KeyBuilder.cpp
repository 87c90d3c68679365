/*
 * Makes a key in two steps: the object under the part's root gets the trigger and the behaviour,
 * then a child holder gets the animated picture. Without a root nothing is built and the result is
 * null.
 */
#include "level/map/builders/KeyBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Key.h"
#include "level/map/builders/MapObjectSetup.h"

namespace {

void AddLook(engine::GameObject& made, const MapObjectLooks& looks) {
  const MapObjectLooks::KeyLooks& key = looks.key;
  // The holder takes the animation and its child the fitting scale, so the clip's positions stay
  // in the key's own units whatever the picture's size.
  engine::GameObject& holder = engine::GameObject::Create("Display", &made.transform());
  engine::SpriteRenderer& picture = PictureChild::Add(holder, "Key", key.picture, looks.layer, looks.pickupOrder);
  const float native = picture.sprite().size().y;
  // One factor for both axes keeps the picture's proportions: only the height is brought to
  // key.size. A picture without height keeps scale 1 instead of dividing by zero.
  picture.transform().SetLocalScale(native > 0.0f ? key.size / native : 1.0f);
  // The bob moves the picture only: the trigger stays where the part put the key.
  auto& animator = holder.AddComponent<engine::Animator>();
  const float h = key.bobHeight;
  const float t = key.bobSeconds;
  // With the default 1.2 s and 0.05 the holder starts at -0.05, reaches +0.05 at 0.6 s and is back
  // at 1.2 s; equal first and last keys let the loop run on without a jump.
  animator.AddClip("Bob", engine::AnimationClip("Bob")
                              .Position({{0, {0.0f, -h}, engine::Ease::InOutSine},
                                         {t / 2.0f, {0.0f, h}, engine::Ease::InOutSine},
                                         {t, {0.0f, -h}}})
                              .Loop());
  animator.SetDefaultTrigger("Bob");
}

}  // namespace

engine::GameObject* KeyBuilder::Build(const MapPartObject& object, MapBuildContext& context,
                                      const MapObjectLooks& looks) {
  const MapObjectSetup setup(object, context);
  engine::GameObject* made = setup.Create();
  if (made == nullptr) return nullptr;
  auto& zone = made->AddComponent<engine::CircleCollider2D>();
  zone.SetRadius(looks.key.radius);
  zone.SetIsTrigger(true);
  made->AddComponent<Key>();
  AddLook(*made, looks);
  return made;
}
