#pragma once
// Angle measures shared by the ball and the nodes.
#include "engine/system/Math.h"

class Angles {
 public:
  // The unsigned angle between two directions in degrees, 0 to 180. A zero vector makes
  // the angle 0: a ball at rest is "0 degrees" from any direction, which is what decides
  // that a still ball turns clockwise.
  static float Unsigned(engine::Vec2 from, engine::Vec2 to);
  // The side of a node where a swing in this direction points straight up: right (1, 0)
  // for an anticlockwise swing (flag +1), left (-1, 0) for a clockwise one.
  static engine::Vec2 RisingSide(int rotateFlag);
};
