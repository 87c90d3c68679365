#include "app/cli/autoplay/BotLift.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

bool BotLift::Touches(Vec2 at, float margin) const {
  const Vec2 d = at - centre;
  if (radius > 0.0f) return d.Length() <= radius + margin;
  // Distance from the box along each of its own axes, less its half extent.
  const auto outside = [&](Vec2 half) {
    const float length = half.Length();
    return length < 1e-6f ? std::abs(Vec2::Dot(d, half)) : std::abs(Vec2::Dot(d, half)) / length - length;
  };
  const float ox = std::max(0.0f, outside(halfX));
  const float oy = std::max(0.0f, outside(halfY));
  return ox * ox + oy * oy <= margin * margin;
}
