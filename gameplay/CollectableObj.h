#pragma once
// The shared behaviour of pickups (coins, slow-downs): collected as soon as the ball comes
// near (level with it, or within Range), counted that very moment, then flying to the ball
// and shrinking over the last unit until it reaches it and vanishes. It follows the ball
// through "Ball.UpdatePosition"; the pickup component beside it says what collecting does.
#include <functional>

#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

class Ball;
namespace engine {
class CloneMap;
}

class CollectableObj : public engine::Cloneable<CollectableObj, MessageSystemBehaviour> {
 public:
  enum class CollectType { PositionY = 0, Range = 1 };

  // What collecting does; set by the pickup component beside it when that starts.
  std::function<void()> OnOnArriveAction;
  float MoveSpeed = 0.1f;  // units per second towards the ball. Set in the template.
  CollectType Type = CollectType::PositionY;
  float Range = 1.0f;                    // pick-up distance of a Range pickup. Set in the template.
  engine::Vec2 OriginScale{1.0f, 1.0f};  // its scale on creation
  bool IsFollowing = false;              // collected and flying to the ball

  // Bus handler of "Ball.UpdatePosition".
  void CheckBallPosition(Ball* ball);

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool InReach(engine::Vec2 ball, engine::Vec2 pickup) const;
  void Collect();
  void FlyTowards(engine::Vec2 ball, engine::Vec2 pickup);
};
