#pragma once
// Animation marks "aniBegin" and "aniEnd" call the callbacks set by code, each at most once per
// setting: a callback is cleared before it runs, so an animation that passes a mark again does
// nothing until code sets the field again.
#include <functional>
#include <string_view>

#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/scene/Cloneable.h"

class AniEvent : public engine::Cloneable<AniEvent>, public engine::AnimationMarkReceiver {
 public:
  std::function<void()> OnAniBegin;
  std::function<void()> OnAniEnd;

  void aniBegin();
  void aniEnd();
  void OnAnimationMark(std::string_view mark) override;

  AniEvent() = default;
  // A copy does not inherit the callbacks set on the original.
  AniEvent(const AniEvent& other) : engine::Cloneable<AniEvent>(other), engine::AnimationMarkReceiver() {}
};
