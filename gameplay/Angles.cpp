/*
 * Measures directions for the ball's choice of turn and its release angle.
 */
#include "gameplay/Angles.h"

#include <algorithm>
#include <cmath>

float Angles::Unsigned(engine::Vec2 from, engine::Vec2 to) {
  const float lengths = std::sqrt(from.SqrLength() * to.SqrLength());
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosine = std::clamp(engine::Vec2::Dot(from, to) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * engine::kRadToDeg;
}

engine::Vec2 Angles::RisingSide(int rotateFlag) { return rotateFlag == -1 ? engine::Vec2{-1, 0} : engine::Vec2{1, 0}; }
