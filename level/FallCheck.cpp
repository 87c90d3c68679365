/*
 * Sums frame times while the ball is out, and clears otherwise.
 */
#include "level/FallCheck.h"

bool FallCheck::Step(bool out, float deltaTime) {
  if (!out) {
    BallOutTime = 0.0f;
    return false;
  }
  BallOutTime += deltaTime;
  return BallOutTime > kOutSeconds;
}
