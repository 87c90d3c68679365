/*
 * Packs one receiver's view of a contact: the constructor copies velocities and points, while the
 * accessors look up the other side through its collider pointer, which this object borrows and
 * does not keep alive.
 */
#include "engine/physics/Collision2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace engine {

Collision2D::Collision2D(Collider2D& own, Collider2D& other, Vec2 ownVelocity, Vec2 otherVelocity,
                         std::span<const ContactPoint2D> contacts)
    : own_(&own), other_(&other), ownVelocity_(ownVelocity), otherVelocity_(otherVelocity) {
  // Contacts beyond the array's two slots are dropped.
  count_ = static_cast<int>(std::min(contacts.size(), contacts_.size()));
  std::copy_n(contacts.begin(), count_, contacts_.begin());
}

Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }
GameObject& Collision2D::gameObject() const { return other_->gameObject(); }
Transform& Collision2D::transform() const { return other_->transform(); }
Rigidbody2D* Collision2D::ownRigidbody() const { return own_->attachedRigidbody(); }

}  // namespace engine
