#pragma once
// The animation mark "DestroySelf" destroys this component's own scene object.
#include <string_view>

#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/scene/Cloneable.h"

class AniEventForAutoDestroy : public engine::Cloneable<AniEventForAutoDestroy>, public engine::AnimationMarkReceiver {
 public:
  void DestroySelf();
  void OnAnimationMark(std::string_view mark) override;
};
