#pragma once
// A circle: radius in the object's space, scaled by the larger of its scale's axes.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);  // more than 0
  // The radius in world units, as the shape is built: scaled by the object's larger axis.
  float worldRadius() const;

 protected:
  ShapeKind BuildShape(const Frame& frame, b2CircleShape& circle, b2PolygonShape& polygon) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
