/*
 * Each factory packs its arguments into a Tweener::Record through Make, and the returned handle
 * carries the id that Tweener::Add assigned. Nothing moves here: the record waits for
 * Tweener::Advance, which skips it during the frame it was created in.
 */
#include "engine/tween/Tween.h"

#include <string>
#include <utility>

#include "engine/system/Log.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

TweenHandle Make(GameObject& owner, Tweener::Kind kind, Vec2 from, Vec2 to, float duration) {
  if (owner.isDestroyed() || owner.isTemplate()) {
    log::Warn("Tween: '" + owner.Path() + "' is destroyed or a template; no tween");
    // The empty handle has id 0, so setters chained onto it do nothing and callers need no check.
    return {};
  }
  Tweener::Record r;
  // A plain pointer that does not keep the owner alive; its tweens must be killed before it is
  // freed.
  r.owner = &owner;
  r.kind = kind;
  r.from = from;
  r.to = to;
  r.duration = duration;
  return TweenHandle(Tweener::Add(std::move(r)));
}

}  // namespace

TweenHandle Tween::Move(Transform& target, Vec2 to, float duration) {
  // The empty start is a placeholder, overwritten with the current position once the delay is
  // over.
  return Make(target.gameObject(), Tweener::Kind::Move, {}, to, duration);
}

TweenHandle Tween::MoveLocal(Transform& target, Vec2 to, float duration) {
  return Make(target.gameObject(), Tweener::Kind::MoveLocal, {}, to, duration);
}

TweenHandle Tween::Scale(Transform& target, Vec2 to, float duration) {
  return Make(target.gameObject(), Tweener::Kind::Scale, {}, to, duration);
}

TweenHandle Tween::Rotate(Transform& target, float toDegrees, float duration) {
  // The angle travels in x; going from 350 to 10 turns back through 180.
  return Make(target.gameObject(), Tweener::Kind::Rotate, {}, {toDegrees, 0}, duration);
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  TweenHandle h = Make(owner, Tweener::Kind::ValueFloat, {from, 0}, {to, 0}, duration);
  h.SetOnUpdate(std::move(onUpdate));
  return h;
}

TweenHandle Tween::Value(GameObject& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate) {
  TweenHandle h = Make(owner, Tweener::Kind::ValueVec2, from, to, duration);
  h.SetOnUpdateVec2(std::move(onUpdate));
  return h;
}

void Tween::KillAll(const GameObject& owner) { Tweener::KillOwnedBy(owner); }
bool Tween::IsTweening(const GameObject& owner) { return Tweener::Owns(owner); }

}  // namespace engine
