#pragma once
// A rectangle: size and offset in the object's space; it turns and scales with the object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);  // both sides more than 0

 protected:
  ShapeKind BuildShape(const Frame& frame, b2CircleShape& circle, b2PolygonShape& polygon) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
