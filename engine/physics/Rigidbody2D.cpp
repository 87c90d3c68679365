#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Cloneable<Rigidbody2D>(other),
      TransformWatcher(other),
      type_(other.type_),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      freezeRotation_(other.freezeRotation_),
      simulated_(other.simulated_),
      continuous_(other.continuous_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
  // Repeats OnDestroy for a component that is freed without it. After OnDestroy, DestroyBody finds
  // no body and returns.
  PhysicsWorld::Instance().ForgetRigidbody(*this);
  DestroyBody();
}

bool Rigidbody2D::Check(bool ok, const char* what) const {
  // Hands ok back, so setters can leave before they touch a field or the body.
  if (!ok) log::Error("Rigidbody2D on '" + gameObject().Path() + "': " + what + "; the value is ignored");
  return ok;
}

// ---- settings ---------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (body_ == nullptr) return;
  body_->SetType(ToB2(type));  // resets Box2D's own mass: ours goes back on below
  ApplyMass();
  body_->SetAwake(true);
  FindContactsNextStep();
}

// Retyping or re-enabling drops the body's contacts and Box2D would look for new ones only
// at the end of the next step. A move in place makes it look at the start, so a contact that
// goes on is found again in the very next step (and counts as unbroken).
void Rigidbody2D::FindContactsNextStep() { body_->SetTransform(body_->GetPosition(), body_->GetAngle()); }

void Rigidbody2D::SetMass(float mass) {
  // NaN fails mass > 0 and infinity fails Finite, so neither reaches ApplyMass, which multiplies
  // by the mass.
  if (!Check(mass > 0 && Finite(mass), "mass must be a positive number")) return;
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!Check(Finite(scale), "gravity scale must be finite")) return;
  gravityScale_ = scale;
  if (body_ != nullptr) body_->SetGravityScale(scale);
}

// Once a body exists, Box2D owns the velocity. velocity_ keeps the last value that was set and is
// the start velocity in CreateBody.
Vec2 Rigidbody2D::velocity() const { return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (!Check(IsFinite(velocity), "velocity must be finite")) return;
  velocity_ = velocity;
  if (body_ != nullptr) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Check(Finite(degreesPerSecond), "angular velocity must be finite")) return;
  angularVelocity_ = degreesPerSecond;
  // The component speaks degrees and Box2D radians, so angles and spins are converted wherever
  // they cross.
  if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetDrag(float drag) {
  if (!Check(drag >= 0 && Finite(drag), "drag must be 0 or more")) return;
  drag_ = drag;
  if (body_ != nullptr) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  if (!Check(drag >= 0 && Finite(drag), "angular drag must be 0 or more")) return;
  angularDrag_ = drag;
  if (body_ != nullptr) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_ == nullptr) return;
  body_->SetFixedRotation(freeze);  // resets Box2D's own mass too
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_ == nullptr) return;
  // Back in the world where the transform is now, even if it was moved while out (a shape on
  // the object may have taken the change as read meanwhile).
  if (ShouldBeEnabled() && !body_->IsEnabled()) SyncFromTransform(true);
  body_->SetEnabled(ShouldBeEnabled());
  FindContactsNextStep();
  TransformChanged();
}

void Rigidbody2D::SetContinuousCollision(bool on) {
  continuous_ = on;
  // Box2D already sweeps dynamic bodies against static and kinematic ones; the bullet flag adds
  // other dynamic bodies.
  if (body_ != nullptr) body_->SetBullet(on);
}

// ---- motion -----------------------------------------------------------------------------

// A transform written since the last sync is where the body is about to be.
Vec2 Rigidbody2D::position() const {
  const Transform& t = transform();
  // Both tests count: a raised flag with the mirrored position still in place is no move, and
  // Box2D's own position is then the fresher one.
  if (body_ == nullptr || (t.hasChanged() && t.position() != mirroredPosition_)) return t.position();
  return FromB2(body_->GetPosition());
}

float Rigidbody2D::rotation() const {
  const Transform& t = transform();
  if (body_ == nullptr || (t.hasChanged() && t.rotation() != mirroredRotation_)) return t.rotation();
  return body_->GetAngle() * kRadToDeg;
}

void Rigidbody2D::MovePosition(Vec2 position) {
  if (!Check(IsFinite(position), "MovePosition needs a finite position")) return;
  if (body_ == nullptr) {
    transform().SetPosition(position);
    return;
  }
  // With a body the move waits for the next BeginStep, so the body travels there and can hit
  // things on the way. A later call before that step replaces the target.
  movePending_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!Check(Finite(degrees), "MoveRotation needs a finite angle")) return;
  if (body_ == nullptr) {
    transform().SetRotation(degrees);
    return;
  }
  rotatePending_ = true;
  rotateTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Without a body the force is dropped, not kept for later.
  if (!Check(IsFinite(force), "AddForce needs a finite force") || body_ == nullptr) return;
  // An impulse changes the velocity at once: 4 on a mass of 2 adds 2 units per second. A force
  // acts over the step: 4 on the same mass for 0.02 s adds 0.04.
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!Check(Finite(torque), "AddTorque needs a finite torque") || body_ == nullptr) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

void Rigidbody2D::BeginStep(float dt) {
  // Taken before a pending move replaces the velocity, so it holds the body's real speed.
  stepStartVelocity_ = FromB2(body_->GetLinearVelocity());
  if (movePending_) {
    velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
    // The speed that closes the gap in one step: from x = 1 to 1.5 with dt 0.02 it is 25 units per
    // second. On a dynamic body, gravity, damping and contacts can still change where it ends.
    body_->SetLinearVelocity(ToB2((moveTarget_ - FromB2(body_->GetPosition())) / dt));
  }
  if (rotatePending_) {
    angularBeforeMove_ = body_->GetAngularVelocity();
    // The same for the angle, in radians: 30 to 45 degrees in 0.02 s is about 13.09 radians per
    // second.
    body_->SetAngularVelocity((rotateTarget_ * kDegToRad - body_->GetAngle()) / dt);
  }
}

void Rigidbody2D::EndStep() {
  // The move's speed must not outlive the step, or the body would coast on. The saved velocity
  // also replaces whatever the step did to it.
  if (movePending_) body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
  if (rotatePending_) body_->SetAngularVelocity(angularBeforeMove_);
  movePending_ = rotatePending_ = false;
}

// ---- lifecycle --------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
  PhysicsWorld::Instance().Join();
  if (body_ == nullptr) {
    CreateBody();
    return;
  }
  SyncFromTransform(true);
  body_->SetEnabled(ShouldBeEnabled());
  body_->SetAwake(true);
  FindContactsNextStep();
  AdoptColliders();
  TransformChanged();  // the next sync takes the change as read
}

void Rigidbody2D::OnDisable() {
  // The body and its settings stay for the next OnEnable; pending moves do not.
  if (body_ != nullptr) body_->SetEnabled(false);
  movePending_ = rotatePending_ = false;
}

void Rigidbody2D::OnDestroy() {
  PhysicsWorld::Instance().ForgetRigidbody(*this);
  DestroyBody();
}

void Rigidbody2D::CreateBody() {
  const Transform& t = transform();
  b2BodyDef def;
  def.type = ToB2(type_);
  def.position = engine::ToB2(t.position());
  def.angle = t.rotation() * kDegToRad;
  def.linearVelocity = engine::ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * kDegToRad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = continuous_;
  def.allowSleep = false;
  def.awake = true;
  def.enabled = ShouldBeEnabled();
  def.userData.pointer = ToUserData(this);
  body_ = PhysicsWorld::Instance().CreateBody(def);
  if (body_ == nullptr) return;
  mirroredPosition_ = t.position();
  mirroredRotation_ = t.rotation();
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
  PhysicsWorld::Instance().AddBody(*this);
  transform().Watch(*this);
  AdoptColliders();
  ApplyMass();
}

void Rigidbody2D::DestroyBody() {
  if (body_ == nullptr) return;
  // The colliders go first, so Box2D never frees a fixture we still point at; live ones
  // find a body again (a parent's, or their own static one) at the next sync.
  while (!attached_.empty()) {
    Collider2D* collider = attached_.back();
    collider->Detach();
    collider->live_.pending = collider->isActiveAndEnabled() && !collider->isDestroyed();
    PhysicsWorld::Instance().QueueCollider(*collider);
  }
  b2Body* body = body_;
  body_ = nullptr;
  transform().Unwatch(*this);
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.RemoveBody(*this);
  world.DestroyBody(body);
}

void Rigidbody2D::AdoptColliders() {
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) {
    if (!collider->isActiveAndEnabled() || collider->live_.rigidbody == this) continue;
    // A collider further down may belong to another body; FindRigidbody decides, and those are
    // left alone.
    if (collider->FindRigidbody() != this) continue;
    // Detached first, since it may still have a fixture on another body, such as its own static
    // one.
    collider->Detach();
    collider->Attach();
  }
}

void Rigidbody2D::Release(Collider2D& collider) {
  std::erase(attached_, &collider);
  // The remaining shapes have a different centre and inertia, so the set mass is spread over them
  // anew.
  ApplyMass();
}

// Box2D would derive the mass from the shapes' densities. We keep the shapes' shares (the
// centre of mass and the inertia's shape) and scale them to the mass that was set.
void Rigidbody2D::ApplyMass() {
  // Only dynamic bodies carry mass in Box2D. SetBodyType calls this again after a change of type,
  // so mass_ is not lost.
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  float shapeMass = 0;
  b2Vec2 center(0, 0);
  float inertia = 0;  // about the body's origin
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    if (f->GetDensity() <= 0) continue;
    b2MassData part;
    f->GetMassData(&part);
    shapeMass += part.mass;
    // A sum weighted by mass, divided by the total further down to give the common centre.
    center += part.mass * part.center;
    inertia += part.I;
  }
  b2MassData data;
  data.mass = mass_;
  data.center.SetZero();
  data.I = 0;
  // Two shapes of mass 1 at x = 0 and 2, with inertia 0.5 and 4.5 about the origin, give centre 1
  // and 5 - 2 = 3 about it. For a set mass of 4 that becomes 3 * 2 + 4 * 1 = 10, about the origin
  // again, as SetMassData expects. Without shape mass the inertia stays 0, and Box2D then lets no
  // torque turn the body.
  if (shapeMass > 0) {
    center = (1.0f / shapeMass) * center;
    const float aboutCenter = inertia - shapeMass * b2Dot(center, center);
    data.center = center;
    data.I = aboutCenter * (mass_ / shapeMass) + mass_ * b2Dot(center, center);
  }
  body_->SetMassData(&data);
}

// ---- mirroring the transform ------------------------------------------------------------

// A body out of the world is brought up to date when it comes back (OnEnable, SetSimulated).
void Rigidbody2D::TransformChanged() {
  if (body_ != nullptr && body_->IsEnabled()) PhysicsWorld::Instance().QueueBody(*this);
}

void Rigidbody2D::SyncFromTransform(bool force) {
  if (body_ == nullptr) return;
  Transform& t = transform();
  if (!force && !t.hasChanged()) return;
  const Vec2 p = t.position();
  const float r = t.rotation();
  // A flag raised without a new pose stops here, so the transform's rounded values do not
  // overwrite Box2D's pose.
  if (!force && p == mirroredPosition_ && r == mirroredRotation_) return;
  mirroredPosition_ = p;
  mirroredRotation_ = r;
  body_->SetTransform(engine::ToB2(p), r * kDegToRad);
  // Records the pose as Box2D holds it, so WriteBack does not take this move for simulated motion.
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
}

void Rigidbody2D::WriteBack() {
  if (body_ == nullptr || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  const Vec2 p = FromB2(body_->GetPosition());
  const float a = body_->GetAngle();
  // A body that did not move writes nothing, so converting radians back cannot nudge the degrees
  // the game set.
  if (p == bodyPosition_ && a == bodyAngle_) return;
  bodyPosition_ = p;
  bodyAngle_ = a;
  Transform& t = transform();
  t.SetPosition(p);
  t.SetRotation(a * kRadToDeg);
  // Read back: the local values round, and the next sync must see no change.
  mirroredPosition_ = t.position();
  mirroredRotation_ = t.rotation();
  // This write came from the simulation, so its flag must not pass for a move by the game.
  t.ClearChanged();
}

}  // namespace engine
