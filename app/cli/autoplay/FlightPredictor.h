#pragma once
// Where the ball will be: free flight under gravity, or a swing that goes on round its node
// at the speed it has now. Both ignore what the swing force adds within the short look-ahead.
#include <vector>

#include "engine/system/Math.h"

class FlightPredictor {
 public:
  struct State {
    engine::Vec2 position;
    engine::Vec2 velocity;
  };

  // Inline: a look-ahead asks for thousands of these a frame.
  static State Ballistic(State now, engine::Vec2 gravity, float seconds) {
    return {now.position + now.velocity * seconds + gravity * (0.5f * seconds * seconds),
            now.velocity + gravity * seconds};
  }
  // After a perfect release: straight up at 1.5 times the speed for a second, then free.
  static State Boosted(State release, engine::Vec2 gravity, float seconds);
  static constexpr float kBoostSeconds = 1.0f;
  static constexpr float kBoostFactor = 1.5f;
  // Caught by a boost lane or an orb in state `entry`: held, drifting on slowly, then fired
  // straight up and free under gravity.
  static State Lifted(State entry, engine::Vec2 gravity, float seconds);
  static constexpr float kLiftHoldSeconds = 0.4f;
  static constexpr float kLiftDriftSpeed = 3.0f;
  static constexpr float kLiftSpeed = 14.0f;
  // The ball `seconds` on along its circle round `node`.
  static State Swing(engine::Vec2 node, State now, float seconds);
  // Radians per second round the node, positive anticlockwise.
  static float AngularSpeed(engine::Vec2 node, State now);
  // The node a throw from `from` would go for: the nearest at or above `viewBottom`, as the
  // ball's own search picks it (ties keep the earlier). -1 when there is none.
  static int NearestNode(const std::vector<engine::Vec2>& nodes, engine::Vec2 from, float viewBottom);
};
