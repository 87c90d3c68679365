#pragma once
// A convex outline: from a sprite's opaque pixels (a circle when the outline is close to
// one, else a convex polygon of at most eight vertices) or from given points. Without an
// outline it has no shape. A bad picture or bad points are logged and the previous outline
// stays.
//   collider.SetFromImage(*Resources::LoadImage("Res/BallSkin/Apple"));
#include <cstdint>
#include <span>

#include "engine/physics/Collider2D.h"
#include "engine/physics/SpriteOutline.h"
#include "engine/resources/Resources.h"

namespace engine {

class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  static constexpr std::uint8_t kDefaultAlphaThreshold = 128;

  // Pixels with alpha at or above the threshold count as the shape (for the next SetFromImage).
  std::uint8_t alphaThreshold() const { return alphaThreshold_; }
  void SetAlphaThreshold(std::uint8_t threshold) { alphaThreshold_ = threshold; }

  // The picture as a sprite shows it: pixelsPerUnit pixels to a world unit, placed by its
  // pivot (a fraction of its size from the bottom-left corner).
  bool SetFromImage(const Image& image, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});
  // The convex hull of the points, in the object's space, brought down to eight vertices.
  bool SetPoints(std::span<const Vec2> points);

  const OutlineShape& outline() const { return outline_; }
  bool isCircle() const { return outline_.kind == OutlineShape::Kind::Circle; }

 protected:
  ShapeKind BuildShape(const Frame& frame, b2CircleShape& circle, b2PolygonShape& polygon) const override;

 private:
  bool Take(OutlineShape outline, const std::string& problem, const std::string& source);

  std::uint8_t alphaThreshold_ = kDefaultAlphaThreshold;
  OutlineShape outline_;
};

}  // namespace engine
