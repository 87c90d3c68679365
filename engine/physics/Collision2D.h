#pragma once
// What OnCollisionEnter2D and OnCollisionStay2D receive: the collider that was hit (the
// other one), the receiver's own, the contact points and the velocities from before Box2D
// resolved the contact. Valid during the callback only.
#include <array>
#include <span>

#include "engine/system/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vec2 point{};
  Vec2 normal{};            // points from the other collider into the receiver
  float separation = 0.0f;  // negative while overlapping
};

class Collision2D {
 public:
  Collision2D(Collider2D& own, Collider2D& other, Vec2 ownVelocity, Vec2 otherVelocity,
              std::span<const ContactPoint2D> contacts);

  // The other side.
  Collider2D& collider() const { return *other_; }
  Rigidbody2D* rigidbody() const;  // null for a collider without a body of its own
  GameObject& gameObject() const;
  Transform& transform() const;
  // The receiver's side.
  Collider2D& ownCollider() const { return *own_; }
  Rigidbody2D* ownRigidbody() const;

  // The other's velocity minus the receiver's, before the contact was resolved: an obstacle
  // hit by the ball sees the ball's velocity of the moment it struck.
  Vec2 relativeVelocity() const { return otherVelocity_ - ownVelocity_; }
  Vec2 ownVelocity() const { return ownVelocity_; }
  Vec2 otherVelocity() const { return otherVelocity_; }

  int contactCount() const { return count_; }
  const ContactPoint2D& GetContact(int index) const { return contacts_[static_cast<std::size_t>(index)]; }
  std::span<const ContactPoint2D> contacts() const { return {contacts_.data(), static_cast<std::size_t>(count_)}; }

 private:
  Collider2D* own_;
  Collider2D* other_;
  Vec2 ownVelocity_;
  Vec2 otherVelocity_;
  std::array<ContactPoint2D, 2> contacts_{};
  int count_ = 0;
};

}  // namespace engine
