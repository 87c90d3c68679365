#pragma once
// Tweens: a value eased from where it is to a target over a duration (after an optional
// delay), in game time unless real time is asked for. A tween belongs to a GameObject (the
// one it moves, or the owner given) and dies with it without callbacks; tweens of kept
// objects survive scene loads. A tween runs on while its object is inactive. The start value
// is read when the delay is over; a tween created during a frame first advances next frame.
// The default ease is Ease::OutExpo. Callbacks should touch only what lives as long as the
// owner: a kept owner's tween outlives the scene objects around it.
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/system/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween {
 public:
  static TweenHandle Move(Transform& target, Vec2 to, float duration);            // world position
  static TweenHandle MoveLocal(Transform& target, Vec2 to, float duration);       // local position
  static TweenHandle Scale(Transform& target, Vec2 to, float duration);           // local scale
  static TweenHandle Rotate(Transform& target, float toDegrees, float duration);  // local, no wrap
  static TweenHandle Value(GameObject& owner, float from, float to, float duration,
                           std::function<void(float)> onUpdate);
  static TweenHandle Value(GameObject& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate);

  // Every tween of this object, without callbacks.
  static void KillAll(const GameObject& owner);
  static bool IsTweening(const GameObject& owner);
};

}  // namespace engine
