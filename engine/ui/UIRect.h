#pragma once
// A rectangle with its sides along the axes: in canvas units (y up) for layout, or in screen
// pixels (y down) for drawing and hit tests; the owner says which.
#include "engine/system/Math.h"

namespace engine::ui {

struct UIRect {
  float x = 0.0f;  // left
  float y = 0.0f;  // bottom in canvas units, top in screen pixels
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // The common part; zero-sized (not negative) when they do not meet.
  constexpr UIRect Intersect(const UIRect& o) const {
    const float l = x > o.x ? x : o.x;
    const float b = y > o.y ? y : o.y;
    const float r = xMax() < o.xMax() ? xMax() : o.xMax();
    const float t = yMax() < o.yMax() ? yMax() : o.yMax();
    return {l, b, r > l ? r - l : 0.0f, t > b ? t - b : 0.0f};
  }
  static constexpr UIRect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  constexpr bool operator==(const UIRect&) const = default;
};

}  // namespace engine::ui
