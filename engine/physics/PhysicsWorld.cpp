/*
 * Runs the process's single Box2D world and keeps it matched to the components. Bodies and
 * colliders queue themselves when they change; Sync applies the queues in joining order, then
 * checks each active joint. Step syncs, advances Box2D and then frees what was destroyed while the
 * world was locked; AfterFixedStep writes the results back before it delivers contacts. While the
 * world is locked nothing can be made, and destroyed objects wait in the dead lists. Queries sync
 * first, then filter what Box2D reports by component state and layer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

bool InMask(const Collider2D& c, std::uint32_t mask) {
  const int layer = c.gameObject().layer();
  // The range is tested before the shift, since shifting by a negative count or by 32 or more is
  // undefined. Layer 3 tests bit value 8.
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Null occurs for a fixture waiting in deadFixtures_, whose user data was zeroed.
bool Queryable(const Collider2D* c) { return c != nullptr && !c->isDestroyed() && c->isActiveAndEnabled(); }

class CircleQuery final : public b2QueryCallback {
 public:
  CircleQuery(Vec2 center, float radius, std::uint32_t mask, std::vector<Collider2D*>& out) : mask_(mask), out_(&out) {
    circle_.m_p.SetZero();
    circle_.m_radius = radius;
    where_.Set(ToB2(center), 0.0f);
  }
  bool ReportFixture(b2Fixture* fixture) override {
    auto* c = FromUserData<Collider2D>(fixture->GetUserData().pointer);
    if (!Queryable(c) || !InMask(*c, mask_)) return true;
    // The tree query compares only boxes, so the shapes need an exact test. With radius 1 at the
    // origin, a small shape at (0.9, 0.9) is in the box but about 1.27 away, and is left out.
    // Returning true keeps the query going.
    if (b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, where_, fixture->GetBody()->GetTransform()))
      out_->push_back(c);
    return true;
  }

 private:
  b2CircleShape circle_;
  b2Transform where_;
  std::uint32_t mask_;
  std::vector<Collider2D*>* out_;
};

class NearestRay final : public b2RayCastCallback {
 public:
  explicit NearestRay(std::uint32_t mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    auto* c = FromUserData<Collider2D>(fixture->GetUserData().pointer);
    // A return of 0 would end the ray here; -1 makes Box2D carry on as if the fixture were not
    // there.
    if (!Queryable(c) || !InMask(*c, mask_)) return -1.0f;  // pass through
    hit.collider = c;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  RaycastHit2D hit;

 private:
  std::uint32_t mask_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
  // Never deleted, so components destroyed while the process exits can still unregister.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() : world_(ToB2(Physics2D::kDefaultGravity)), listener_(contacts_) {
  world_.SetContactListener(&listener_);
  world_.SetDestructionListener(&listener_);
  world_.SetAllowSleeping(false);  // the ball never sleeps, and contacts keep reporting
}

void PhysicsWorld::Join() { FrameHooks::AddFixedStepper(*this); }

// True means the caller must not touch the world now. The destroy methods then park the object
// until the step ends; the create methods return null and keep no request, so the component has to
// ask again.
bool PhysicsWorld::Locked(const char* what) const {
  if (!world_.IsLocked()) return false;
  log::Error(std::string("Physics: ") + what + " inside a Box2D callback; it waits for the step to end");
  return true;
}

// ---- the step ---------------------------------------------------------------------------

void PhysicsWorld::BeforeFixedStep() { Sync(); }

void PhysicsWorld::Step(float dt) {
  // Zero, negative, NaN and infinite steps leave everything as it was, queues included.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  Sync();
  for (Rigidbody2D* body : bodies_) body->BeginStep(dt);
  // The flag spans only Box2D's own step. Contacts that change in Sync before it or in the flush
  // after it count as reported outside the step.
  contacts_.SetStepping(true);
  world_.Step(dt, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
  contacts_.SetStepping(false);
  for (Rigidbody2D* body : bodies_) body->EndStep();
  FlushGraveyard();
}

void PhysicsWorld::AfterFixedStep() {
  // Transforms are written before any handler runs, so handlers see where the bodies ended up.
  // Stays are collected before Deliver, which may run code that destroys bodies.
  for (Rigidbody2D* body : bodies_) body->WriteBack();
  contacts_.CollectStays(world_);
  contacts_.Deliver();
}

void PhysicsWorld::Sync() {
  // Bodies cannot be changed while locked, so a query made inside a callback sees the state of the
  // last sync.
  if (world_.IsLocked()) return;
  // A change of the matrix or of any object's layer can affect every shape, so all colliders are
  // queued, once per change.
  if (layersVersion_ != PhysicsLayers::version() || layerChanges_ != GameObject::layerChanges()) {
    layersVersion_ = PhysicsLayers::version();
    layerChanges_ = GameObject::layerChanges();
    for (Collider2D* collider : colliders_) QueueCollider(*collider);
  }
  if (!queuedBodies_.empty() || !queuedColliders_.empty()) SyncQueued();
  SyncJoints();
}

void PhysicsWorld::QueueBody(Rigidbody2D& body) {
  // The flag keeps a body from being queued twice and tells RemoveBody whether the queue needs
  // searching.
  if (body.queued_ || body.body_ == nullptr) return;
  body.queued_ = true;
  queuedBodies_.push_back(&body);
}

void PhysicsWorld::QueueCollider(Collider2D& collider) {
  // A listOrder_ of 0 marks a collider that is not in the world's list.
  if (collider.queued_ || collider.listOrder_ == 0) return;
  collider.queued_ = true;
  queuedColliders_.push_back(&collider);
}

// Bodies before shapes, each in the order they joined the world, as a walk over all of them
// would go; change flags are cleared only when all are done (a shape reads its body's).
void PhysicsWorld::SyncQueued() {
  // Swapping leaves the queues empty, so whatever is queued during this pass waits for the next
  // one and cannot disturb the lists being walked. The vectors also keep their memory.
  syncedBodies_.swap(queuedBodies_);
  syncedColliders_.swap(queuedColliders_);
  const auto byOrder = [](const auto* a, const auto* b) { return a->listOrder_ < b->listOrder_; };
  std::sort(syncedBodies_.begin(), syncedBodies_.end(), byOrder);
  std::sort(syncedColliders_.begin(), syncedColliders_.end(), byOrder);
  // Cleared before the work starts; otherwise an object that changes again during it could not
  // queue itself.
  for (Rigidbody2D* body : syncedBodies_) body->queued_ = false;
  for (Collider2D* collider : syncedColliders_) collider->queued_ = false;
  // Bodies without an enabled Box2D body leave the list here, so the loops below neither move them
  // nor clear their change flags.
  std::erase_if(syncedBodies_,
                [](const Rigidbody2D* body) { return body->body_ == nullptr || !body->body_->IsEnabled(); });
  syncVisits_ += syncedBodies_.size() + syncedColliders_.size();
  for (Rigidbody2D* body : syncedBodies_) body->SyncFromTransform(false);
  for (Collider2D* collider : syncedColliders_) collider->Sync();
  for (Rigidbody2D* body : syncedBodies_) body->transform().ClearChanged();
  for (Collider2D* collider : syncedColliders_) {
    collider->transform().ClearChanged();
    // Still waiting for a body to carry its shape: it tries again at the next sync.
    if (collider->live_.body == nullptr && (collider->live_.pending || collider->isActiveAndEnabled())) {
      // Goes into the new queue, not the list being walked, so the loop ends.
      QueueCollider(*collider);
    }
  }
  syncedBodies_.clear();
  syncedColliders_.clear();
}

void PhysicsWorld::SyncJoints() {
  // Joints have no queue: each compares its own state and returns early when nothing changed. They
  // come after the bodies and shapes so that they see the bodies' current state.
  for (DistanceJoint2D* joint : activeJoints_) joint->Sync();
}

void PhysicsWorld::FlushGraveyard() {
  // Joints, then fixtures, then bodies: destroying a body frees its joints and fixtures too, which
  // would leave dangling pointers in the other two lists.
  for (b2Joint* joint : deadJoints_) world_.DestroyJoint(joint);
  for (auto [body, fixture] : deadFixtures_) body->DestroyFixture(fixture);
  for (b2Body* body : deadBodies_) world_.DestroyBody(body);
  deadJoints_.clear();
  deadFixtures_.clear();
  deadBodies_.clear();
}

// ---- queries ----------------------------------------------------------------------------

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                                 std::vector<Collider2D*>& results) {
  // Cleared before the check, so bad input gives an empty result and not the last call's.
  results.clear();
  if (!IsFinite(center) || !(radius >= 0) || !std::isfinite(radius)) {
    log::Error("Physics2D::OverlapCircleAll: centre and radius must be finite, the radius 0 or more");
    return;
  }
  Sync();
  CircleQuery query(center, radius, layerMask, results);
  b2AABB box;
  // The box around the circle: centre (3, 1) with radius 2 gives (1, -1) to (5, 3).
  box.lowerBound = ToB2(center - Vec2{radius, radius});
  box.upperBound = ToB2(center + Vec2{radius, radius});
  world_.QueryAABB(&query, box);
  // A collider with several fixtures is reported once for each. Sorting puts the repeats side by
  // side, which std::unique needs to remove them.
  std::sort(results.begin(), results.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
  results.erase(std::unique(results.begin(), results.end()), results.end());
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  const float length = direction.Length();
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || distance < 0) {
    log::Error("Physics2D::Raycast: origin and direction must be finite, the distance 0 or more");
    return {};
  }
  // No direction or no distance is a plain miss, without a log. It also keeps the division below
  // from dividing by zero.
  if (length <= 0 || distance <= 0) return {};
  // Box2D needs an end point: an endless ray reaches well past any level.
  const float reach = std::isfinite(distance) ? distance : 1e6f;
  Sync();
  // Direction (3, 4) has length 5, so a distance of 10 ends the ray at origin + (6, 8).
  const Vec2 to = origin + direction / length * reach;
  NearestRay ray(layerMask);
  world_.RayCast(&ray, ToB2(origin), ToB2(to));
  // A hit at fraction 0.25 of a reach of 10 is 2.5 away. On a miss the fraction is still 0, and so
  // is the distance.
  ray.hit.distance = ray.hit.fraction * reach;
  return ray.hit;
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (!IsFinite(gravity)) {
    log::Error("Physics2D::SetGravity: gravity must be finite");
    return;
  }
  world_.SetGravity(ToB2(gravity));
}

// ---- bodies, fixtures, joints -----------------------------------------------------------

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
  if (Locked("a body was made")) return nullptr;
  return world_.CreateBody(&def);
}

b2Body* PhysicsWorld::CreateStaticBody(Vec2 position, float degrees) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(position);
  // Box2D takes radians: 90 degrees becomes about 1.571.
  def.angle = degrees * kDegToRad;
  return CreateBody(def);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  if (body == nullptr) return;
  if (Locked("a body was destroyed")) {
    // The body stays in the world until the flush. Zeroing its user data keeps callbacks in the
    // rest of the step from reaching a component that may be gone.
    body->GetUserData().pointer = 0;
    deadBodies_.push_back(body);
    return;
  }
  world_.DestroyBody(body);
}

void PhysicsWorld::DestroyFixture(b2Body& body, b2Fixture& fixture) {
  if (Locked("a collider was removed")) {
    fixture.GetUserData().pointer = 0;
    // The body is kept with the fixture because a fixture can only be destroyed through its body.
    deadFixtures_.emplace_back(&body, &fixture);
    return;
  }
  body.DestroyFixture(&fixture);
}

b2DistanceJoint* PhysicsWorld::CreateDistanceJoint(const b2DistanceJointDef& def) {
  if (Locked("a joint was made")) return nullptr;
  return static_cast<b2DistanceJoint*>(world_.CreateJoint(&def));
}

void PhysicsWorld::DestroyJoint(b2Joint& joint) {
  if (Locked("a joint was destroyed")) {
    joint.GetUserData().pointer = 0;
    deadJoints_.push_back(&joint);
    return;
  }
  // Box2D does not tell the destruction listener about a joint destroyed this way, so the caller
  // must drop its own pointer, as DistanceJoint2D does beforehand.
  world_.DestroyJoint(&joint);
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
  bodies_.push_back(&body);
  // Bodies, colliders and joints draw from one rising counter, so sorting by it restores the order
  // of joining.
  body.listOrder_ = nextListOrder_++;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  std::erase(bodies_, &body);
  // A pointer left in the queue would be followed by the next sync after the body is gone.
  if (body.queued_) std::erase(queuedBodies_, &body);
  body.queued_ = false;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  if (collider.listOrder_ != 0) return;
  colliders_.push_back(&collider);
  collider.listOrder_ = nextListOrder_++;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  if (collider.listOrder_ == 0) return;
  std::erase(colliders_, &collider);
  // Back to 0, so QueueCollider refuses it until it is added again.
  collider.listOrder_ = 0;
  if (collider.queued_) std::erase(queuedColliders_, &collider);
  collider.queued_ = false;
}

void PhysicsWorld::AddJoint(DistanceJoint2D& joint) {
  // No check for repeats: the joint's constructors call this, once per object.
  joints_.push_back(&joint);
  joint.listOrder_ = nextListOrder_++;
}
void PhysicsWorld::RemoveJoint(DistanceJoint2D& joint) {
  std::erase(joints_, &joint);
  std::erase(activeJoints_, &joint);
}

// In the order the joints were made, as a walk over all of them would go.
void PhysicsWorld::SetJointActive(DistanceJoint2D& joint, bool active) {
  // Removed first, so activating a joint twice still leaves one entry.
  std::erase(activeJoints_, &joint);
  if (!active) return;
  // Finds the place that keeps the list sorted: with 4 and 9 active, a joint of order 7 goes
  // between them.
  const auto at = std::lower_bound(activeJoints_.begin(), activeJoints_.end(), joint.listOrder_,
                                   [](const DistanceJoint2D* j, std::uint64_t order) { return j->listOrder_ < order; });
  activeJoints_.insert(at, &joint);
}

void PhysicsWorld::ForgetRigidbody(const Rigidbody2D& body) {
  // Walks all joints and not just the active ones, since a disabled joint also holds a pointer to
  // its connected body.
  for (DistanceJoint2D* joint : joints_) joint->ForgetBody(body);
}

void PhysicsWorld::ForgetCollider(const Collider2D& collider) { contacts_.Forget(collider); }

}  // namespace engine
