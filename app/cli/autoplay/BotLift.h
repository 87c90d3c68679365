#pragma once
#include "engine/system/Math.h"

// A boost lane or a booster orb the ball would be caught by: a box (centre and half axes,
// which may be turned) or a disc.
struct BotLift {
  engine::Vec2 centre{};
  engine::Vec2 halfX{0.5f, 0.0f};
  engine::Vec2 halfY{0.0f, 0.5f};
  float radius = 0.0f;  // more than 0: a disc

  // The half axes' lengths, measured once for many points against one lift.
  struct Lengths {
    float x = 0.0f;
    float y = 0.0f;
    bool square = false;  // the axes stand at right angles (as near as a turned box's do)
  };
  Lengths Measure() const;
  // Whether a ball of `margin` radius centred at `at` touches it.
  bool Touches(engine::Vec2 at, float margin) const { return Touches(at, margin, Measure()); }
  bool Touches(engine::Vec2 at, float margin, Lengths lengths) const;
};
