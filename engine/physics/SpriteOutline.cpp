/*
 * Computes collision outlines from pixels or points. Both entry points check their input, take a
 * convex hull and pass it to FromHull, which picks circle or polygon. Pictures are handled in
 * pixel units until the shape is finished, and only then moved to the pivot and divided by
 * pixelsPerUnit, because the circle slack and the negligible area are measured in pixels. Failures
 * come back as Kind::None with the reason in problem.
 */
#include "engine/physics/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/physics/ConvexHull.h"

namespace engine {
namespace {

// Hull vertices on pixel corners one pixel apart cut off slivers of half a pixel; removing
// them costs nothing visible.
constexpr double kNegligiblePixelArea = 0.5;
// This floor decides up to a radius of 25 pixels, where 6 % of the radius reaches 1.5. A solid 7 x
// 7 square has a slack of about 1.45 and becomes a circle; an 8 x 8 one, at about 1.66, stays a
// polygon.
constexpr float kMinCircleSlackPixels = 1.5f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Corners of the first and last opaque pixel of every row, y up from the picture's bottom.
std::vector<Vec2> OpaqueCorners(const Image& image, std::uint8_t threshold) {
  std::vector<Vec2> corners;
  for (int y = 0; y < image.height; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x) {
      if (image.AlphaAt(x, y) >= threshold) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) continue;
    // Pixels between first and last lie inside their span, so they cannot add to the hull. Image
    // rows count downwards: row 0 of a picture 4 pixels high gives top 4 and bottom 3.
    const auto top = static_cast<float>(image.height - y);
    const float bottom = top - 1.0f;
    const auto left = static_cast<float>(first);
    const auto right = static_cast<float>(last + 1);
    corners.insert(corners.end(), {{left, bottom}, {left, top}, {right, bottom}, {right, top}});
  }
  return corners;
}

float NearestEdge(const std::vector<Vec2>& hull, Vec2 c) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2 a = hull[i];
    const Vec2 edge = hull[(i + 1) % hull.size()] - a;
    const float length = edge.Length();
    if (length <= 0) continue;
    // The cross product over the edge's length is the distance from c to the line through that
    // edge.
    nearest = std::min(nearest, std::fabs(Vec2::Cross(edge, c - a)) / length);
  }
  return nearest;
}

float FarthestVertex(const std::vector<Vec2>& hull, Vec2 c) {
  float farthest = 0;
  for (const Vec2& v : hull) farthest = std::max(farthest, Vec2::Distance(v, c));
  return farthest;
}

// Grows (or shrinks) the polygon about its centroid to the given area.
void KeepArea(std::vector<Vec2>& polygon, double area) {
  const double now = ConvexHull::Area(polygon);
  if (now <= 0) return;
  const Vec2 c = ConvexHull::Centroid(polygon);
  // Area grows with the square of the scale: going from 81 back to 100 takes k = 10/9.
  const auto k = static_cast<float>(std::sqrt(area / now));
  for (Vec2& v : polygon) v = c + (v - c) * k;
}

OutlineShape FromHull(std::vector<Vec2> hull, float slackFloor, std::string& problem) {
  OutlineShape shape;
  const double area = ConvexHull::Area(hull);
  // The negated comparison makes a NaN area fail too.
  if (hull.size() < 3 || !(area > 0)) {
    problem = "the outline has no area";
    return shape;
  }
  const Vec2 c = ConvexHull::Centroid(hull);
  const auto radius = static_cast<float>(std::sqrt(area / std::numbers::pi));
  const float slack = FarthestVertex(hull, c) - NearestEdge(hull, c);
  // A slackFloor of 0, which FromPoints passes, rules out circles.
  if (slackFloor > 0 && slack <= std::max(SpriteOutline::kCircleTolerance * radius, slackFloor)) {
    shape.kind = OutlineShape::Kind::Circle;
    shape.center = c;
    shape.radius = radius;
    return shape;
  }
  hull =
      ConvexHull::Simplify(std::move(hull), SpriteOutline::kMaxVertices, slackFloor > 0 ? kNegligiblePixelArea : 0.0);
  KeepArea(hull, area);
  shape.kind = OutlineShape::Kind::Polygon;
  shape.vertices = std::move(hull);
  return shape;
}

}  // namespace

OutlineShape SpriteOutline::FromImage(const Image& image, std::uint8_t alphaThreshold, float pixelsPerUnit, Vec2 pivot,
                                      std::string& problem) {
  // Has to pass before OpaqueCorners reads pixels. The factors are widened before multiplying, so
  // the product does not overflow int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    problem = "the picture's pixels do not match its size " + std::to_string(image.width) + " x " +
              std::to_string(image.height);
    return {};
  }
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !Finite(pivot)) {
    problem = "pixels per unit must be positive and the pivot finite";
    return {};
  }
  const std::vector<Vec2> corners = OpaqueCorners(image, alphaThreshold);
  if (corners.empty()) {
    problem = "no pixel has alpha " + std::to_string(alphaThreshold) + " or more";
    return {};
  }
  OutlineShape shape = FromHull(ConvexHull::Of(corners), kMinCircleSlackPixels, problem);
  // With a centred pivot a 100 x 50 picture has its origin at (50, 25), so at 100 pixels per unit
  // its top right corner lands at (0.5, 0.25).
  const Vec2 origin{pivot.x * static_cast<float>(image.width), pivot.y * static_cast<float>(image.height)};
  auto toUnits = [&](Vec2 p) { return (p - origin) / pixelsPerUnit; };
  shape.center = toUnits(shape.center);
  shape.radius /= pixelsPerUnit;
  for (Vec2& v : shape.vertices) v = toUnits(v);
  return shape;
}

OutlineShape SpriteOutline::FromPoints(std::span<const Vec2> points, std::string& problem) {
  for (const Vec2& p : points) {
    if (!Finite(p)) {
      problem = "a point is not a finite number";
      return {};
    }
  }
  return FromHull(ConvexHull::Of(points), 0.0f, problem);
}

}  // namespace engine
