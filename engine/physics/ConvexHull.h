#pragma once
// Convex polygons as counter-clockwise vertex lists, for collider outlines.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/system/Math.h"

namespace engine {

class ConvexHull {
 public:
  // The hull of the input points, counter-clockwise, without repeated or collinear vertices.
  // Fewer than three vertices when the points are all on one line (or fewer than three).
  static std::vector<Vec2> Of(std::span<const Vec2> input);

  // Area (positive for counter-clockwise) and centre of area of a simple polygon.
  static double Area(std::span<const Vec2> polygon);
  static Vec2 Centroid(std::span<const Vec2> polygon);

  // Drops, one at a time, the vertex whose removal loses the least area, while there are
  // more than maxVertices or the cheapest removal loses less than negligibleArea; never
  // fewer than three. The result lies inside the input.
  static std::vector<Vec2> Simplify(std::vector<Vec2> hull, std::size_t maxVertices, double negligibleArea);

  // Counter-clockwise, every turn strictly left, every edge at least minEdge long.
  static bool IsStrictlyConvex(std::span<const Vec2> polygon, float minEdge);
};

}  // namespace engine
