#pragma once
// The collision outline of a picture: the convex hull of its opaque pixels, made into a
// circle when it is close to one, else into a convex polygon of at most eight vertices
// (Box2D's limit) with the hull's area. Units are world units before any scale, relative
// to the picture's pivot, y up.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/system/Math.h"

namespace engine {

struct OutlineShape {
  enum class Kind { None, Circle, Polygon };
  Kind kind = Kind::None;
  Vec2 center{};               // a circle's centre
  float radius = 0.0f;         // a circle's radius
  std::vector<Vec2> vertices;  // a polygon's, counter-clockwise
};

class SpriteOutline {
 public:
  static constexpr std::size_t kMaxVertices = 8;
  // A hull counts as a circle when its farthest vertex and its nearest edge (from the centre
  // of area) differ by at most this share of the radius (or 1.5 pixels for small pictures).
  // A regular octagon differs by 8 % and stays a polygon.
  static constexpr float kCircleTolerance = 0.06f;

  // Pixels with alpha >= alphaThreshold are opaque. A picture without opaque pixels, with a
  // broken pixel buffer or a bad scale gives Kind::None and says why in `problem`.
  static OutlineShape FromImage(const Image& image, std::uint8_t alphaThreshold, float pixelsPerUnit, Vec2 pivot,
                                std::string& problem);
  // The hull of the points as a polygon, simplified to kMaxVertices keeping its area.
  static OutlineShape FromPoints(std::span<const Vec2> points, std::string& problem);
};

}  // namespace engine
