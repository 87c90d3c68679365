#pragma once
// A boost lane: a trigger zone that catches a free ball (unless it is already in its
// perfect-release rise) and 0.4 s later fires it straight up at MaxSpeed. It works every
// time a free ball enters.
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "gameplay/AcceleratePush.h"

namespace engine {
class Collider2D;
}
class Ball;

class AccelerateArea : public engine::Cloneable<AccelerateArea, MessageSystemBehaviour> {
 public:
  static constexpr float MaxSpeed = AcceleratePush::MaxSpeed;

  bool CanEffect(const Ball& ball) const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
