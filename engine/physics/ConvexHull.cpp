/*
 * Builds, measures and reduces collider outlines, with turns judged by one signed cross product
 * that is positive for a left turn. Of yields a counter-clockwise hull, the order Simplify and
 * IsStrictlyConvex count on. Coordinates stay float while the area and turn arithmetic runs in
 * double.
 */
#include "engine/physics/ConvexHull.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

double D(float v) { return static_cast<double>(v); }

// In double: pixel outlines have coordinates in the hundreds, and collinear runs along
// a pixel row must test exactly.
double Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (D(a.x) - D(o.x)) * (D(b.y) - D(o.y)) - (D(a.y) - D(o.y)) * (D(b.x) - D(o.x));
}

double TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5 * Cross(a, b, c); }

}  // namespace

std::vector<Vec2> ConvexHull::Of(std::span<const Vec2> input) {
  std::vector<Vec2> points(input.begin(), input.end());
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  // Andrew's monotone chain: lower hull left to right, then upper hull back.
  std::vector<Vec2> hull(points.size() * 2);
  // k is the stack height; while a new point makes no left turn, the top is popped. The sorted
  // square (0,0), (0,1), (1,0), (1,1) leaves (0,0), (1,0), (1,1) after the first pass.
  std::size_t k = 0;
  for (const Vec2& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Keeps the upper pass from popping the lower hull's last point.
  const std::size_t lower = k + 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper pass ends on the starting point again; this drops the repeat.
  hull.resize(k - 1);
  return hull;
}

double ConvexHull::Area(std::span<const Vec2> polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    twice += D(a.x) * D(b.y) - D(b.x) * D(a.y);
  }
  return twice / 2;
}

Vec2 ConvexHull::Centroid(std::span<const Vec2> polygon) {
  if (polygon.empty()) return {};
  // Relative to the first vertex, so far-off outlines keep their precision.
  const Vec2 origin = polygon[0];
  double area = 0, cx = 0, cy = 0;
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    const double a = TriangleArea(origin, polygon[i], polygon[i + 1]);
    area += a;
    cx += a * ((D(polygon[i].x) - D(origin.x)) + (D(polygon[i + 1].x) - D(origin.x))) / 3;
    cy += a * ((D(polygon[i].y) - D(origin.y)) + (D(polygon[i + 1].y) - D(origin.y))) / 3;
  }
  // Also reached with one or two vertices, where the loop adds no triangle.
  if (area == 0) return origin;
  return {static_cast<float>(D(origin.x) + cx / area), static_cast<float>(D(origin.y) + cy / area)};
}

std::vector<Vec2> ConvexHull::Simplify(std::vector<Vec2> hull, std::size_t maxVertices, double negligibleArea) {
  maxVertices = std::max<std::size_t>(maxVertices, 3);
  while (hull.size() > 3) {
    const std::size_t n = hull.size();
    std::size_t cheapest = 0;
    double loss = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {
      const double lost = TriangleArea(hull[(i + n - 1) % n], hull[i], hull[(i + 1) % n]);
      if (lost < loss) {
        loss = lost;
        cheapest = i;
      }
    }
    // Both conditions must hold to stop: a hull of 5 with a limit of 8 still loses a vertex whose
    // triangle is below negligibleArea.
    if (n <= maxVertices && loss >= negligibleArea) break;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(cheapest));
  }
  return hull;
}

bool ConvexHull::IsStrictlyConvex(std::span<const Vec2> polygon, float minEdge) {
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % n];
    const Vec2 c = polygon[(i + 2) % n];
    // NaN would slip through both comparisons below, but each vertex takes its turn as a, so
    // checking a covers them all.
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
    if ((b - a).Length() < minEdge) return false;
    if (Cross(a, b, c) <= 0) return false;
  }
  return true;
}

}  // namespace engine
