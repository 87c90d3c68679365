#pragma once
// Holds a point of this object's Rigidbody2D at a fixed distance from a point of another
// body, like a rod: length, minimum and maximum are one value (maxDistanceOnly makes it a
// rope that only stops it going farther). The component's enabled flag is the joint: enable
// it to hold, disable it to let go.
//
// The Box2D joint is made anew when the connected body, an anchor or a scale changes, and
// as soon as both bodies exist; a distance change keeps it. A connected body that is
// destroyed leaves the joint without a partner (it holds nothing until given another).
// Anchors are in the local space of their object, scale included.
#include <cstdint>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

class b2Body;
class b2DistanceJoint;

namespace engine {

class Rigidbody2D;

class DistanceJoint2D : public Cloneable<DistanceJoint2D> {
 public:
  DistanceJoint2D();
  // A copy takes the settings; a connected body inside the copied hierarchy becomes its copy.
  DistanceJoint2D(const DistanceJoint2D& other);
  ~DistanceJoint2D() override;

  Rigidbody2D* connectedBody() const { return connectedBody_; }
  void SetConnectedBody(Rigidbody2D* body);
  float distance() const { return distance_; }
  void SetDistance(float distance);  // more than 0
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool ropeOnly);
  // Whether the two bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  // A Box2D joint holds the two bodies now.
  bool isConnected() const { return joint_ != nullptr; }
  // The anchors in the world, and the distance between them now.
  Vec2 worldAnchor() const;
  Vec2 connectedWorldAnchor() const;
  float currentDistance() const { return Vec2::Distance(worldAnchor(), connectedWorldAnchor()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  friend class PhysicsWorld;
  friend class WorldListener;

  void Sync();
  std::uint64_t listOrder_ = 0;  // its place among every joint made
  void Build(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB);
  void Changed();
  void DestroyJoint();
  void ApplyLengths();
  void JointLost();
  void ForgetBody(const Rigidbody2D& body);
  Rigidbody2D* OwnBody() const;

  Rigidbody2D* connectedBody_ = nullptr;
  float distance_ = 1.0f;
  Vec2 anchor_{};
  Vec2 connectedAnchor_{};
  bool maxDistanceOnly_ = false;
  bool enableCollision_ = false;

  b2DistanceJoint* joint_ = nullptr;
  b2Body* builtA_ = nullptr;
  b2Body* builtB_ = nullptr;
  Vec2 builtAnchorA_{};
  Vec2 builtAnchorB_{};
  bool rebuild_ = false;
  bool warnedNoBody_ = false;
  // Found once; forgotten when that body goes. A cache, not a reference: a copy finds its own.
  mutable Rigidbody2D* ownBody_ = nullptr;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&DistanceJoint2D::connectedBody_);
};

}  // namespace engine
