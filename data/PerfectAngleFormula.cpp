/*
 * Computes a doubled angle from the mode and level.
 */
#include "data/PerfectAngleFormula.h"

#include <algorithm>

#include "data/GlobalConfig.h"

float PerfectAngleFormula::Compute(GameMode mode, int level) {
  using G = GlobalConfig;
  if (mode == GameMode::ChallengeMode) return 2.0f * G::CommonPerfectAngle;
  if (level < G::PerfectAngleBecameSmallLevel) return 2.0f * G::NewPlayerPerfectAngle;
  // Level 3 gives 3 * 7 / 3 = 7, so 2 * 15 = 30; level 6 gives 0, so 16. Beyond that it turns
  // negative and max holds 16.
  const float narrowing = static_cast<float>(G::PerfectAngleMinLevel - level) *
                          (G::NewPlayerPerfectAngle - G::CommonPerfectAngle) /
                          static_cast<float>(G::PerfectAngleMinLevel - G::PerfectAngleBecameSmallLevel);
  return 2.0f * std::max(G::CommonPerfectAngle, G::CommonPerfectAngle + narrowing);
}
