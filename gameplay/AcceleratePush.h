#pragma once
// What accelerate areas and boosters do to the ball: catch it (it drifts slowly on for a
// moment, so the player sees it held) and then fire it straight up. The push runs as a
// routine of the area or booster that caught the ball, so it is lost with that object.
#include "engine/routine/Routine.h"

class Ball;

class AcceleratePush {
 public:
  static constexpr float MaxSpeed = 14.0f;    // the upward speed of the push
  static constexpr float HoldSpeed = 3.0f;    // the drift while the ball is held
  static constexpr float HoldSeconds = 0.4f;  // game time from the catch to the push

  // PreparingAcce, then (for a booster) the hook is let go, then the catch is announced
  // and the ball slowed to its drift.
  static void Catch(Ball& ball, bool releaseHook);
  // The push itself: upright, not spinning, (0, MaxSpeed), BeAccelerated.
  static void Fire(Ball& ball);
  // Start it on the catching component: waits HoldSeconds, then fires. The ball lives as
  // long as the level, longer than any area.
  static engine::Routine FireAfterHold(Ball* ball);
};
