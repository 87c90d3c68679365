/*
 * Computes the rectangles of a sliced picture and the outline of a partly filled one as plain
 * arithmetic, keeping no state between calls. Slices fits the borders to the rectangle, then cuts
 * it along four lines per axis. Fill collects its points through Push, which stores the texture
 * fraction beside each one; bars and full radial fills are plain quads, partial radial fills a fan
 * around the centre. Angles are radians, counter-clockwise from the right, y up.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Both borders of an axis shrink by one factor when they do not fit the length.
void FitBorders(float length, float& a, float& b) {
  const float sum = a + b;
  // Also keeps a zero sum out of the division below. Borders of 40 and 40 on a length of 60 give k
  // = 0.75, so 30 each and an empty middle.
  if (sum <= length || sum <= 0.0f) return;
  const float k = std::max(length, 0.0f) / sum;
  a *= k;
  b *= k;
}

void Push(FillShape& shape, const UIRect& rect, Vec2 p) {
  shape.points[shape.count] = p;
  // The fraction is of the whole rectangle, not of the filled part, so a partial fill crops the
  // texture instead of squeezing it. An axis without size gives 0 rather than a division by zero.
  shape.uv[shape.count] = {rect.width > 0 ? (p.x - rect.x) / rect.width : 0.0f,
                           rect.height > 0 ? (p.y - rect.y) / rect.height : 0.0f};
  ++shape.count;
}

void Quad(FillShape& shape, const UIRect& full, const UIRect& part) {
  Push(shape, full, {part.x, part.y});
  Push(shape, full, {part.xMax(), part.y});
  Push(shape, full, {part.xMax(), part.yMax()});
  Push(shape, full, {part.x, part.yMax()});
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return kTwoPi / 4.0f;
    case FillOrigin::Left:
      return kTwoPi / 2.0f;
    case FillOrigin::Bottom:
      break;
  }
  return -kTwoPi / 4.0f;
}

// Where the ray from the centre at `angle` leaves the rectangle.
Vec2 Edge(const UIRect& r, float angle) {
  const Vec2 c = r.centre();
  const float dx = std::cos(angle);
  const float dy = std::sin(angle);
  const float hw = r.width * 0.5f;
  const float hh = r.height * 0.5f;
  // A ray parallel to a pair of sides never meets them: that distance becomes huge, so the other
  // one wins the min.
  const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

// How far `angle` lies from `start` in the sweep's direction, in [0, 2 pi).
float Along(float start, float angle, bool clockwise) {
  float d = clockwise ? start - angle : angle - start;
  // fmod keeps the sign of d, so a negative rest moves up one turn: clockwise from -90 to 135
  // degrees gives -225, which becomes 135.
  d = std::fmod(d, kTwoPi);
  return d < 0.0f ? d + kTwoPi : d;
}

}  // namespace

std::array<UIRect, 9> ImageGeometry::Slices(const UIRect& rect, SliceBorders b) {
  FitBorders(rect.width, b.left, b.right);
  FitBorders(rect.height, b.bottom, b.top);
  const float xs[4] = {rect.x, rect.x + b.left, rect.xMax() - b.right, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + b.bottom, rect.yMax() - b.top, rect.yMax()};
  std::array<UIRect, 9> parts;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      parts[static_cast<std::size_t>(row) * 3 + static_cast<std::size_t>(col)] = {
          xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
    }
  }
  return parts;
}

FillShape ImageGeometry::Fill(const UIRect& rect, FillMethod method, FillOrigin origin, bool clockwise, float amount) {
  FillShape shape;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return shape;
  if (method == FillMethod::Horizontal) {
    const float w = rect.width * amount;
    const bool fromRight = origin == FillOrigin::Right;
    Quad(shape, rect, {fromRight ? rect.xMax() - w : rect.x, rect.y, w, rect.height});
    return shape;
  }
  if (method == FillMethod::Vertical) {
    const float h = rect.height * amount;
    const bool fromTop = origin == FillOrigin::Top;
    Quad(shape, rect, {rect.x, fromTop ? rect.yMax() - h : rect.y, rect.width, h});
    return shape;
  }
  if (amount >= 1.0f) {
    Quad(shape, rect, rect);
    return shape;
  }
  const float start = StartAngle(origin);
  const float sweep = kTwoPi * amount;
  // At most seven points are pushed (centre, start, four corners, end), which fits kMaxFillPoints.
  // For a square filled clockwise from Top by 0.5 the sweep is 180 degrees: the right-hand corners
  // lie 45 and 135 along it and are kept, the left-hand ones at 225 and 315 are dropped, leaving
  // five points.
  Push(shape, rect, rect.centre());
  Push(shape, rect, Edge(rect, start));
  // The corners the sweep passes, in its order; the ones it does not reach sort last. The whole
  // array is sorted: a sort over a counted prefix trips GCC 12's bounds warning at -O3.
  constexpr float kNotReached = std::numeric_limits<float>::infinity();
  std::array<std::pair<float, Vec2>, 4> corners{};
  std::size_t next = 0;
  for (const Vec2 corner : {rect.min(), Vec2{rect.xMax(), rect.y}, rect.max(), Vec2{rect.x, rect.yMax()}}) {
    const Vec2 d = corner - rect.centre();
    const float along = Along(start, std::atan2(d.y, d.x), clockwise);
    const bool reached = along > 0.0f && along < sweep;
    corners[next++] = {reached ? along : kNotReached, corner};
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [along, corner] : corners) {
    if (along != kNotReached) Push(shape, rect, corner);
  }
  Push(shape, rect, Edge(rect, clockwise ? start - sweep : start + sweep));
  return shape;
}

}  // namespace engine::ui
