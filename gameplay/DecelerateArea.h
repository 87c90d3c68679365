#pragma once
// A slow lane: a trigger zone that halves the speed of a free ball rising through it. A
// falling ball keeps its speed, so the lane never traps a ball below the next hook.
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"

namespace engine {
class Collider2D;
}
class Ball;

class DecelerateArea : public engine::Cloneable<DecelerateArea, MessageSystemBehaviour> {
 public:
  static constexpr float SpeedFactor = 0.5f;

  bool CanEffect(const Ball& ball) const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
