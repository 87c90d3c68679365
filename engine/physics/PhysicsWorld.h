#pragma once
// The engine side of the physics module: the one Box2D world, the registries of live
// bodies, colliders and joints, the step the main loop runs, and the queries behind
// Physics2D. Game code uses Physics2D and the components instead.
//
// Per fixed step (FrameHooks): BeforeFixedStep brings bodies up to date with transforms
// (only those whose transform changed, or whose shape or layer did, are looked at);
// Step does so again (FixedUpdate may have moved something), runs Box2D and then destroys
// what had to wait for the world to unlock; AfterFixedStep writes poses back to transforms
// and delivers the contacts.
#include <box2d/b2_world.h>

#include <cstdint>
#include <vector>

#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WorldListener.h"
#include "engine/scene/FixedStepper.h"

struct b2BodyDef;
struct b2DistanceJointDef;
class b2DistanceJoint;

namespace engine {

class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;

class PhysicsWorld final : public FixedStepper {
 public:
  // Made on first use and never destroyed, so components freed during the process's exit
  // still find it.
  static PhysicsWorld& Instance();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Makes sure the main loop steps this world (components call it when they wake).
  void Join();

  void BeforeFixedStep() override;
  void Step(float dt) override;
  void AfterFixedStep() override;
  // Transforms written since the last sync reach their bodies, shapes and joints.
  void Sync();
  // Something of theirs changed: the next sync looks at them (in the order they joined).
  void QueueBody(Rigidbody2D& body);
  void QueueCollider(Collider2D& collider);
  // How many bodies and colliders the syncs have looked at so far (tests, benchmarks).
  std::uint64_t syncVisits() const { return syncVisits_; }

  void OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::vector<Collider2D*>& results);
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask);
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  b2World& world() { return world_; }
  ContactDispatcher& contacts() { return contacts_; }
  std::size_t bodyCount() const { return static_cast<std::size_t>(world_.GetBodyCount()); }

  // For the components.
  b2Body* CreateBody(const b2BodyDef& def);
  b2Body* CreateStaticBody(Vec2 position, float degrees);
  void DestroyBody(b2Body* body);
  void DestroyFixture(b2Body& body, b2Fixture& fixture);
  b2DistanceJoint* CreateDistanceJoint(const b2DistanceJointDef& def);
  void DestroyJoint(b2Joint& joint);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddJoint(DistanceJoint2D& joint);
  void RemoveJoint(DistanceJoint2D& joint);
  // Only enabled joints on active objects are looked at by a sync.
  void SetJointActive(DistanceJoint2D& joint, bool active);
  // The body is going: joints let go of it.
  void ForgetRigidbody(const Rigidbody2D& body);
  // The collider is being freed: its contact events go.
  void ForgetCollider(const Collider2D& collider);

 private:
  PhysicsWorld();
  void FlushGraveyard();
  void SyncQueued();
  void SyncJoints();
  bool Locked(const char* what) const;

  b2World world_;
  ContactDispatcher contacts_;
  WorldListener listener_;
  std::vector<Rigidbody2D*> bodies_;      // with a Box2D body
  std::vector<Collider2D*> colliders_;    // enabled
  std::vector<DistanceJoint2D*> joints_;  // every instance
  std::vector<DistanceJoint2D*> activeJoints_;
  std::vector<Rigidbody2D*> queuedBodies_;  // to look at in the next sync, and the last sync's
  std::vector<Rigidbody2D*> syncedBodies_;
  std::vector<Collider2D*> queuedColliders_;
  std::vector<Collider2D*> syncedColliders_;
  std::uint64_t nextListOrder_ = 1;
  std::uint64_t syncVisits_ = 0;
  std::uint64_t layersVersion_ = 0;  // the layer settings and changes last looked at
  std::uint64_t layerChanges_ = 0;
  std::vector<b2Body*> deadBodies_;  // destroyed while the world was locked
  std::vector<std::pair<b2Body*, b2Fixture*>> deadFixtures_;
  std::vector<b2Joint*> deadJoints_;
};

}  // namespace engine
