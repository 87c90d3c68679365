#pragma once
// The base of the 2D colliders: a shape on the body of the nearest Rigidbody2D on this
// object or above it, or on a static body of its own when there is none.
//
// The fixture is made when the collider wakes (never on a template) and follows its object:
// a scale or a move relative to the body rebuilds the shape before the next step or query,
// keeping the contacts it has; a layer change refilters it. A disabled or deactivated
// collider leaves the world (its trigger partners get OnTriggerExit2D after the next step).
// Contacts reach every component of the collider's object (and of its body's object) after
// the step: OnTriggerEnter2D/Exit2D when either side is a trigger, else OnCollisionEnter2D
// once and OnCollisionStay2D after every later step while they touch.
#include <cstdint>
#include <span>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/TransformWatcher.h"
#include "engine/system/Math.h"

class b2Body;
class b2CircleShape;
class b2Fixture;
class b2PolygonShape;
struct b2Filter;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component, public TransformWatcher {
 public:
  ~Collider2D() override;

  // A trigger reports overlaps and pushes nothing; it adds no mass to its body.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Moves the shape in the collider's own space (before its object's scale and rotation).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);  // 0 or more
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);  // 0 (no bounce) to 1 (keeps its speed)

  Rigidbody2D* attachedRigidbody() const { return live_.rigidbody; }
  // Queries return colliders in this order: the order the colliders were made.
  std::uint64_t creationOrder() const { return serial_; }
  // The collider is in the world with a usable shape (false for a zero scale or size).
  bool hasShape() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // The engine's handle (tests and the physics module).
  b2Fixture* fixture() const { return live_.fixture; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The object moved: the shape follows at the next sync.
  void TransformChanged() override;

 protected:
  Collider2D();
  // A copy takes the settings, never the fixture or the body.
  Collider2D(const Collider2D& other);

  enum class ShapeKind { None, Circle, Polygon };
  // From the collider's local space (its object's scale and rotation included) to its body's.
  struct Frame {
    Vec2 origin{};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 Apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    float MaxScale() const;
    bool Near(const Frame& other) const;
  };
  // Fills one of the shapes (in body space) and says which; None when the shape is unusable.
  virtual ShapeKind BuildShape(const Frame& frame, b2CircleShape& circle, b2PolygonShape& polygon) const = 0;
  static bool MakeCircle(const Frame& frame, Vec2 center, float radius, b2CircleShape& out);
  static bool MakePolygon(const Frame& frame, std::span<const Vec2> local, b2PolygonShape& out);
  // A setter changed the shape: it is rebuilt before the next step or query.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class WorldListener;

  struct Live {
    b2Body* body = nullptr;  // the body carrying the fixture
    b2Fixture* fixture = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: `body` is this collider's own static body
    bool pending = false;              // waits for its Rigidbody2D to wake
    bool shapeDirty = false;
    bool recreate = false;  // the fixture must be made anew (trigger flag)
    ShapeKind kind = ShapeKind::None;
    Frame frame{};
    int layer = 0;
    std::uint64_t layersVersion = 0;
    Vec2 ownPosition{};  // pose given to the own static body
    float ownRotation = 0.0f;
  };

  Rigidbody2D* FindRigidbody() const;
  Transform& BodyTransform() const;
  Frame ComputeFrame() const;
  void Attach();
  void Detach();
  void Sync();
  void SyncOwnBody(bool force);
  void Rebuild(const Frame& frame);
  void CreateFixture(const b2CircleShape* circle, const b2PolygonShape* polygon);
  void DestroyFixture();
  b2Filter Filter() const;
  void FixtureLost();

  std::uint64_t serial_;
  std::uint64_t listOrder_ = 0;  // its place among the world's enabled colliders (0: not there)
  bool queued_ = false;          // waits in the world's next sync
  bool isTrigger_ = false;
  Vec2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  Live live_;
};

}  // namespace engine
