#pragma once
// Corner geometry shared by the line drawers: a segment's left normal and the push that moves
// a corner so both of its edges shift by one unit.
#include <algorithm>

#include "engine/system/Math.h"

namespace engine::miter {

// Sharper corners than this are cut short instead of growing long spikes.
constexpr float kMinMiterCos = 1.0f / 3.0f;

inline Vec2 LeftNormal(Vec2 from, Vec2 to) { return Vec2{-(to.y - from.y), to.x - from.x}.Normalized(); }

inline Vec2 Miter(Vec2 before, Vec2 after) {
  if (before.SqrLength() == 0.0f) return after;
  if (after.SqrLength() == 0.0f) return before;
  const Vec2 sum = (before + after).Normalized();
  if (sum.SqrLength() == 0.0f) return before;
  return sum / std::max(Vec2::Dot(sum, before), kMinMiterCos);
}

}  // namespace engine::miter
