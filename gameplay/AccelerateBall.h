#pragma once
// A one-shot booster orb: the first touch of the ball uses it up (its trigger goes off and it
// shrinks away in 0.5 s). Unless the ball is in its perfect-release rise, the orb takes the
// ball off its hook, holds it for 0.4 s and fires it straight up at MaxSpeed. A level started
// again on the spot finds it in its place again.
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "gameplay/AcceleratePush.h"

namespace engine {
class CloneMap;
class Collider2D;
}  // namespace engine
class Ball;

class AccelerateBall : public engine::Cloneable<AccelerateBall, MessageSystemBehaviour> {
 public:
  static constexpr float MaxSpeed = AcceleratePush::MaxSpeed;
  static constexpr float ShrinkSeconds = 0.5f;

  engine::Collider2D* ColliderRef = nullptr;  // its trigger, looked up on creation

  // Whether a touch pushes the ball; the orb is used up by any touch.
  bool CanEffect(const Ball& ball) const;
  bool IsUsed() const { return used_; }

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void RemapReferences(const engine::CloneMap& map) override;
  // Bus handler: "Game.ResetCamera".
  void ComeBack();

 private:
  void UseUp();

  bool used_ = false;
  engine::Vec2 scale_{1.0f, 1.0f};

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&AccelerateBall::ColliderRef);
};
