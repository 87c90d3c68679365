/*
 * Checks a rectangle's size and turns it, with the offset, into four corners for the base class to
 * transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  // Written as !(x > 0) so that NaN is refused too; the old size then stays.
  if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
    log::Error("BoxCollider2D on '" + gameObject().Path() + "': the size must be positive, not " +
               std::to_string(size.x) + " x " + std::to_string(size.y));
    return;
  }
  size_ = size;
  ShapeChanged();
}

Collider2D::ShapeKind BoxCollider2D::BuildShape(const Frame& frame, b2CircleShape&, b2PolygonShape& polygon) const {
  // Size 2 x 1 at offset (3, 0): corners run from (2, -0.5) to (4, 0.5).
  const Vec2 h = size_ * 0.5f;
  const Vec2 c = offset();
  const std::array<Vec2, 4> corners{c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}};
  return MakePolygon(frame, corners, polygon) ? ShapeKind::Polygon : ShapeKind::None;
}

}  // namespace engine
