#pragma once
// A side of the view the free ball wraps round: a trigger zone just outside the view. A free
// ball that leaves the zone outwards comes back just inside the other side, at the same
// height and speed; one that leaves it inwards is coming back into view and stays where it
// is. Either way its trail is cut: the old one fades out where it is, a new one follows the
// ball, so no streak crosses the screen. A hooked ball swings through the zone untouched.
//
// The level rules place both sides at half the view's width plus 0.25 and switch them off
// and on around revives.
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {
class Collider2D;
}
class Ball;

enum class EdgePosition : int {
  Left = 0,
  Right = 1,
};

class Edge : public engine::Cloneable<Edge> {
 public:
  // How far inside the other side's edge zone a wrapped ball reappears.
  static constexpr float kReappearInside = 0.35f;

  EdgePosition Position = EdgePosition::Left;  // set in the scene

  void OnTriggerExit2D(engine::Collider2D& other) override;

  // Leaving through this side with this velocity means coming back into view.
  bool IsComingBack(engine::Vec2 velocity) const;
  // Where a ball leaving through this side reappears.
  float ReappearX() const;

 private:
  void Wrap(Ball& ball) const;
  static void CutTrail(Ball& ball);
};
