/*
 * Keeps one Box2D joint matched to the component's settings. Length changes go straight to the
 * live joint; the other setters, when they change something, mark rebuild_ and run Sync if the
 * component is active. Sync compares the present bodies and scaled anchors with those the joint
 * was built from, and on a difference destroys it and builds another. PhysicsWorld repeats Sync
 * for active joints before steps and queries, so a joint that could not be made yet is tried
 * again. A null joint_ means nothing is held, and the code checks for it before using the joint.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Box2D bodies have no scale, so it goes into the anchor: (1, 0.5) at scale (2, 2) becomes (2, 1).
Vec2 Scaled(Vec2 v, Vec2 scale) { return {v.x * scale.x, v.y * scale.y}; }

}  // namespace

DistanceJoint2D::DistanceJoint2D() { PhysicsWorld::Instance().AddJoint(*this); }

// The Box2D joint, what it was built from and the cached own body keep their defaults, so the copy
// never shares the original's joint. It registers itself for a list place of its own.
DistanceJoint2D::DistanceJoint2D(const DistanceJoint2D& other)
    : Cloneable<DistanceJoint2D>(other),
      connectedBody_(other.connectedBody_),
      distance_(other.distance_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      maxDistanceOnly_(other.maxDistanceOnly_),
      enableCollision_(other.enableCollision_) {
  PhysicsWorld::Instance().AddJoint(*this);
}

DistanceJoint2D::~DistanceJoint2D() {
  // The joint's user data points at this object, so the joint goes while the object still exists.
  DestroyJoint();
  PhysicsWorld::Instance().RemoveJoint(*this);
}

void DistanceJoint2D::RemapReferences(const CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// ---- settings ---------------------------------------------------------------------------

void DistanceJoint2D::SetConnectedBody(Rigidbody2D* body) {
  if (body == connectedBody_) return;
  connectedBody_ = body;
  rebuild_ = true;
  Changed();
}

void DistanceJoint2D::SetDistance(float distance) {
  // The negated test also rejects NaN, which compares false with everything.
  if (!(distance > 0) || !std::isfinite(distance)) {
    log::Error("DistanceJoint2D on '" + gameObject().Path() + "': the distance must be a positive number, not " +
               std::to_string(distance));
    return;
  }
  distance_ = distance;
  ApplyLengths();
}

void DistanceJoint2D::SetAnchor(Vec2 anchor) {
  if (!IsFinite(anchor) || anchor == anchor_) return;
  anchor_ = anchor;
  rebuild_ = true;
  Changed();
}

void DistanceJoint2D::SetConnectedAnchor(Vec2 anchor) {
  if (!IsFinite(anchor) || anchor == connectedAnchor_) return;
  connectedAnchor_ = anchor;
  rebuild_ = true;
  Changed();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool ropeOnly) {
  maxDistanceOnly_ = ropeOnly;
  ApplyLengths();
}

void DistanceJoint2D::SetEnableCollision(bool enable) {
  if (enable == enableCollision_) return;
  enableCollision_ = enable;
  // Sync compares bodies and anchors but not this setting, so without the flag it would keep the
  // old joint.
  rebuild_ = true;
  Changed();
}

// Box2D clamps the minimum to the maximum and the maximum to the minimum: the order of the
// two calls keeps a shorter or a longer distance from being clamped to the old one.
void DistanceJoint2D::ApplyLengths() {
  if (joint_ == nullptr) return;
  const float min = maxDistanceOnly_ ? 0.0f : distance_;
  // From 2 to 5 the maximum goes first, or a minimum of 5 would be cut to 2. From 5 to 2 the
  // minimum goes first, or the maximum would stay at 5.
  if (distance_ >= joint_->GetMaxLength()) {
    joint_->SetMaxLength(distance_);
    joint_->SetMinLength(min);
  } else {
    joint_->SetMinLength(min);
    joint_->SetMaxLength(distance_);
  }
  joint_->SetLength(distance_);
  joint_->GetBodyA()->SetAwake(true);
}

Vec2 DistanceJoint2D::worldAnchor() const {
  if (joint_ != nullptr) return FromB2(joint_->GetAnchorA());
  return transform().TransformPoint(anchor_);
}

Vec2 DistanceJoint2D::connectedWorldAnchor() const {
  if (joint_ != nullptr) return FromB2(joint_->GetAnchorB());
  // Without a connected body the anchor is returned unchanged, as a point in the world.
  return connectedBody_ != nullptr ? connectedBody_->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
}

// ---- lifecycle --------------------------------------------------------------------------

void DistanceJoint2D::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.Join();
  // Marked active before Sync, so if the other body does not exist yet, later syncs try again.
  world.SetJointActive(*this, true);
  Sync();
}

void DistanceJoint2D::OnDisable() {
  PhysicsWorld::Instance().SetJointActive(*this, false);
  DestroyJoint();
}

void DistanceJoint2D::OnDestroy() {
  // After OnDisable this changes nothing: the joint is no longer in the active list and joint_ is
  // null.
  PhysicsWorld::Instance().SetJointActive(*this, false);
  DestroyJoint();
}

void DistanceJoint2D::Changed() {
  if (isActiveAndEnabled()) Sync();
}

Rigidbody2D* DistanceJoint2D::OwnBody() const {
  // A failed search is not remembered, so a body added later is found at the next call.
  if (ownBody_ == nullptr) ownBody_ = gameObject().GetComponent<Rigidbody2D>();
  return ownBody_;
}

// Makes the joint when both bodies exist, and makes it anew when what it was made from changed.
void DistanceJoint2D::Sync() {
  if (!isActiveAndEnabled()) return;
  Rigidbody2D* own = OwnBody();
  // Logged once, because Sync runs again before each step. It carries on with a null body, which
  // takes down any old joint and builds none.
  if (own == nullptr && !warnedNoBody_) {
    warnedNoBody_ = true;
    log::Error("DistanceJoint2D on '" + gameObject().Path() + "' needs a Rigidbody2D on the same object");
  }
  b2Body* a = own != nullptr ? own->body_ : nullptr;
  b2Body* b = connectedBody_ != nullptr ? connectedBody_->body_ : nullptr;
  const Vec2 anchorA = Scaled(anchor_, transform().lossyScale());
  const Vec2 anchorB =
      connectedBody_ != nullptr ? Scaled(connectedAnchor_, connectedBody_->transform().lossyScale()) : Vec2{};
  if (joint_ != nullptr && !rebuild_ && a == builtA_ && b == builtB_ && anchorA == builtAnchorA_ &&
      anchorB == builtAnchorB_) {
    return;
  }
  DestroyJoint();
  // A body cannot be joined to itself, so connecting to the own body leaves no joint.
  if (a != nullptr && b != nullptr && a != b) Build(*a, *b, anchorA, anchorB);
}

void DistanceJoint2D::Build(b2Body& a, b2Body& b, Vec2 anchorA, Vec2 anchorB) {
  b2DistanceJointDef def;
  def.bodyA = &a;
  def.bodyB = &b;
  def.localAnchorA = ToB2(anchorA);
  def.localAnchorB = ToB2(anchorB);
  def.collideConnected = enableCollision_;
  def.length = distance_;
  def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
  def.maxLength = distance_;
  def.stiffness = 0.0f;  // rigid: no spring between the limits
  def.damping = 0.0f;
  def.userData.pointer = ToUserData(this);
  joint_ = PhysicsWorld::Instance().CreateDistanceJoint(def);
  // While the world is locked no joint is made. The built fields and rebuild_ stay as they are,
  // and a later Sync tries again.
  if (joint_ == nullptr) return;
  builtA_ = &a;
  builtB_ = &b;
  builtAnchorA_ = anchorA;
  builtAnchorB_ = anchorB;
  rebuild_ = false;
}

void DistanceJoint2D::DestroyJoint() {
  if (joint_ == nullptr) return;
  b2DistanceJoint* joint = joint_;
  // Cleared here even when the world is locked and the Box2D joint lives on until the step ends.
  joint_ = nullptr;
  builtA_ = builtB_ = nullptr;
  PhysicsWorld::Instance().DestroyJoint(*joint);
}

void DistanceJoint2D::JointLost() {
  // Only the pointers are dropped: Box2D frees a body's joints along with the body, and destroying
  // one again would free it twice.
  joint_ = nullptr;
  builtA_ = builtB_ = nullptr;
}

void DistanceJoint2D::ForgetBody(const Rigidbody2D& body) {
  // Only the cache is cleared; the next OwnBody call searches again.
  if (ownBody_ == &body) ownBody_ = nullptr;
  if (connectedBody_ != &body) return;
  connectedBody_ = nullptr;
  DestroyJoint();
}

}  // namespace engine
