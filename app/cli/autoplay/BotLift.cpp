#include "app/cli/autoplay/BotLift.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

BotLift::Lengths BotLift::Measure() const {
  Lengths lengths{halfX.Length(), halfY.Length(), false};
  lengths.square =
      lengths.x >= 1e-6f && lengths.y >= 1e-6f && std::abs(Vec2::Dot(halfX, halfY)) <= lengths.x * lengths.y * 1e-3f;
  return lengths;
}

bool BotLift::Touches(Vec2 at, float margin, Lengths lengths) const {
  const Vec2 d = at - centre;
  if (radius > 0.0f) {
    const float reach = radius + margin;
    // Far outside by the squared distance alone (with room for rounding), or by the root.
    if (d.SqrLength() > reach * reach * 1.0001f) return false;
    return d.Length() <= reach;
  }
  // A square box lies within the circle through its corners grown by the margin (with a
  // hundredth to spare for rounding and near right angles).
  if (lengths.square) {
    const float ax = lengths.x + margin;
    const float ay = lengths.y + margin;
    if (d.SqrLength() > (ax * ax + ay * ay) * 1.01f) return false;
  }
  // Distance from the box along each of its own axes, less its half extent.
  const auto outside = [&](Vec2 half, float length) {
    return length < 1e-6f ? std::abs(Vec2::Dot(d, half)) : std::abs(Vec2::Dot(d, half)) / length - length;
  };
  const float ox = std::max(0.0f, outside(halfX, lengths.x));
  const float oy = std::max(0.0f, outside(halfY, lengths.y));
  return ox * ox + oy * oy <= margin * margin;
}
