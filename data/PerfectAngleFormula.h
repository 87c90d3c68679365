#pragma once
// The perfect-release threshold for a level: generous for newcomers, narrowing linearly from
// level PerfectAngleBecameSmallLevel to PerfectAngleMinLevel, fixed in challenge mode.
#include "data/GameMode.h"

class PerfectAngleFormula {
 public:
  // Degrees; the value the level rules store in GlobalConfig::PerfectAngle.
  static float Compute(GameMode mode, int level);
};
