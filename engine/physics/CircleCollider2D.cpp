/*
 * Keeps a circle's radius in local space and lets the base class scale and check it when the shape
 * is built.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  // The negated comparison also refuses NaN; the old radius then stays.
  if (!(radius > 0) || !std::isfinite(radius)) {
    log::Error("CircleCollider2D on '" + gameObject().Path() + "': the radius must be a positive number, not " +
               std::to_string(radius));
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

float CircleCollider2D::worldRadius() const {
  const Vec2 scale = gameObject().transform().lossyScale();
  // Radius 0.5 at scale (2, -3) gives 1.5: a mirrored axis counts by its size.
  return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Collider2D::ShapeKind CircleCollider2D::BuildShape(const Frame& frame, b2CircleShape& circle, b2PolygonShape&) const {
  return MakeCircle(frame, offset(), radius_, circle) ? ShapeKind::Circle : ShapeKind::None;
}

}  // namespace engine
