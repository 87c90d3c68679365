#pragma once
// A body in the 2D physics world. Colliders on this object and below it (down to the next
// Rigidbody2D) are its shapes.
//
// The body is made when the component wakes, never on a template; until then the setters
// only record. Its pose follows the transform: a transform written by the game (a revive, a
// wrap, a map placement) moves the body before the next step or query, and after each step
// the body's pose is written back. The mass is exactly what is set, whatever the shapes and
// after every change of shape, scale or type (a ball of mass 1 cancels gravity with a force
// of -g * gravityScale). Bodies never sleep, so contacts keep reporting while they touch.
// Deactivating the object takes the body out of the world; destroying it destroys the body.
#include <cstdint>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/TransformWatcher.h"
#include "engine/system/Math.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Cloneable<Rigidbody2D>, public TransformWatcher {
 public:
  Rigidbody2D() = default;
  // A copy takes the settings (and the current velocities), never the body.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  // Static to dynamic at run time keeps the set mass (a falling node keeps 999).
  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  float mass() const { return mass_; }
  void SetMass(float mass);  // more than 0
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  float drag() const { return drag_; }  // linear damping, 0 or more
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Not simulated: out of the world (no contacts, not found by queries), settings kept.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  // Continuous collision against other moving bodies too (Box2D's bullet), for fast bodies.
  bool continuousCollision() const { return continuous_; }
  void SetContinuousCollision(bool on);

  // The body's pose (after any transform write not yet seen by the world).
  Vec2 position() const;
  float rotation() const;  // degrees
  // Reaches the pose in the next step by velocity, pushing what it meets (kinematic bodies).
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  // Force: acts over the next step. Impulse: changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The engine's handle (null before waking and after destruction).
  b2Body* body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The transform moved: the body follows at the next sync.
  void TransformChanged() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class DistanceJoint2D;
  friend class ContactDispatcher;

  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void AdoptColliders();
  void Release(Collider2D& collider);
  void SyncFromTransform(bool force);
  void WriteBack();
  void BeginStep(float dt);
  void EndStep();
  void FindContactsNextStep();
  bool ShouldBeEnabled() const { return simulated_ && isActiveAndEnabled(); }
  bool Check(bool ok, const char* what) const;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  bool continuous_ = false;
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;

  b2Body* body_ = nullptr;
  std::uint64_t listOrder_ = 0;  // its place among the world's bodies
  bool queued_ = false;          // waits in the world's next sync
  std::vector<Collider2D*> attached_;
  Vec2 mirroredPosition_{};  // the transform pose the body was last given or wrote back
  float mirroredRotation_ = 0.0f;
  Vec2 bodyPosition_{};  // the body pose last written back
  float bodyAngle_ = 0.0f;
  bool movePending_ = false;
  bool rotatePending_ = false;
  Vec2 moveTarget_{};
  float rotateTarget_ = 0.0f;
  Vec2 velocityBeforeMove_{};
  float angularBeforeMove_ = 0.0f;
  Vec2 stepStartVelocity_{};  // what contacts of this step report as the velocity before impact
};

}  // namespace engine
