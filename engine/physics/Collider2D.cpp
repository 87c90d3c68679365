/*
 * Keeps one Box2D fixture in step with a collider's settings and its object's place in the
 * hierarchy. Setters and transform changes mostly just flag and queue the collider; Sync later
 * compares the flags and the stored frame with the present state and does the least that is
 * needed: attach, refilter, move the static body or rebuild the shape. Attach picks the body,
 * ComputeFrame maps local space to it, and Rebuild has the subclass fill a shape for the fixture.
 * What belongs to the current attachment sits in live_, whose body pointer tells whether the
 * collider is attached.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/B2Convert.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Starts at 1 and grows with each construction, copies included, so serials follow the order of
// making.
std::uint64_t NextSerial() {
  static std::uint64_t next = 1;
  return next++;
}

// Relative to the frame's size, so that float noise of a moving body never rebuilds a shape.
constexpr float kFrameTolerance = 1e-5f;
// Below this a shape is a point: Box2D cannot collide it.
constexpr float kMinRadius = 1e-4f;

bool Close(Vec2 a, Vec2 b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

// ---- frames -----------------------------------------------------------------------------

float Collider2D::Frame::MaxScale() const { return std::max(xAxis.Length(), yAxis.Length()); }

// The tolerance grows with the coordinates: an origin at x = 200 with unit axes allows 1e-5 * 200
// = 0.002, so a drift of 0.001 counts as equal. The floor of 1 keeps it from vanishing near the
// origin.
bool Collider2D::Frame::Near(const Frame& o) const {
  const float size = std::max({1.0f, MaxScale(), o.MaxScale(), std::fabs(origin.x), std::fabs(origin.y)});
  const float tolerance = kFrameTolerance * size;
  return Close(origin, o.origin, tolerance) && Close(xAxis, o.xAxis, tolerance) && Close(yAxis, o.yAxis, tolerance);
}

// A circle stays round under uneven scale: radius 0.5 with axis lengths 2 and 3 becomes 0.5 * 3 =
// 1.5. The negated comparison also refuses a NaN radius.
bool Collider2D::MakeCircle(const Frame& frame, Vec2 center, float radius, b2CircleShape& out) {
  const float scaled = radius * frame.MaxScale();
  const Vec2 c = frame.Apply(center);
  if (!(scaled >= kMinRadius) || !std::isfinite(scaled) || !IsFinite(c)) return false;
  out.m_p = ToB2(c);
  out.m_radius = scaled;
  return true;
}

// The points are transformed before the hull is taken, so the vertex limit and the convexity check
// judge the outline in body space, where a zero scale has already flattened it.
bool Collider2D::MakePolygon(const Frame& frame, std::span<const Vec2> local, b2PolygonShape& out) {
  std::vector<Vec2> points(local.size());
  std::transform(local.begin(), local.end(), points.begin(), [&](Vec2 p) { return frame.Apply(p); });
  const std::vector<Vec2> hull = ConvexHull::Of(points);
  // b2PolygonShape::Set quietly turns a degenerate outline into a unit box: check first.
  if (hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices) ||
      !ConvexHull::IsStrictlyConvex(hull, b2_linearSlop)) {
    return false;
  }
  std::vector<b2Vec2> vertices(hull.size());
  std::transform(hull.begin(), hull.end(), vertices.begin(), ToB2);
  out.Set(vertices.data(), static_cast<int32>(vertices.size()));
  return out.Validate();
}

// ---- settings ---------------------------------------------------------------------------

Collider2D::Collider2D() : serial_(NextSerial()) {}

// live_, listOrder_ and queued_ keep their defaults, so the copy points at no body or fixture of
// the source and attaches by itself when enabled.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      TransformWatcher(other),
      serial_(NextSerial()),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

Collider2D::~Collider2D() {
  Detach();
  transform().Unwatch(*this);
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.RemoveCollider(*this);
  world.ForgetCollider(*this);
}

// Several setters called before one Sync cost one Rebuild, as the flag is merely set again.
void Collider2D::ShapeChanged() {
  live_.shapeDirty = true;
  PhysicsWorld::Instance().QueueCollider(*this);
}

// Leaves shapeDirty alone: Sync compares frames instead, so a collider carried along by its body
// keeps its shape.
void Collider2D::TransformChanged() { PhysicsWorld::Instance().QueueCollider(*this); }

// The sensor flag and the density are both given when the fixture is made, so a change asks for a
// new one. An unchanged value returns early and keeps the present contacts.
void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  live_.recreate = true;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (!IsFinite(offset)) {
    log::Error("Collider2D on '" + gameObject().Path() + "': the offset must be finite");
    return;
  }
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  if (!(friction >= 0) || !std::isfinite(friction)) {
    log::Error("Collider2D on '" + gameObject().Path() + "': friction must be 0 or more");
    return;
  }
  friction_ = friction;
  // Goes straight to the fixture without a rebuild; if there is none yet, CreateFixture reads the
  // stored value later.
  if (live_.fixture != nullptr) live_.fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  if (!(bounciness >= 0) || !std::isfinite(bounciness)) {
    log::Error("Collider2D on '" + gameObject().Path() + "': bounciness must be 0 or more");
    return;
  }
  bounciness_ = bounciness;
  if (live_.fixture != nullptr) live_.fixture->SetRestitution(bounciness);
}

bool Collider2D::hasShape() const {
  PhysicsWorld::Instance().Sync();
  return live_.fixture != nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  PhysicsWorld::Instance().Sync();
  // A fixture can exist on a disabled body; such a collider contains no point.
  return live_.fixture != nullptr && live_.body->IsEnabled() && live_.fixture->TestPoint(ToB2(worldPoint));
}

// ---- lifecycle --------------------------------------------------------------------------

void Collider2D::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.Join();
  world.AddCollider(*this);
  transform().Watch(*this);
  // Attach may only mark the collider as pending when its Rigidbody2D has no body yet; the queue
  // entry lets Sync try again.
  world.QueueCollider(*this);
  Attach();
}

void Collider2D::OnDisable() {
  Detach();
  transform().Unwatch(*this);
  PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider2D::OnDestroy() { Detach(); }

Rigidbody2D* Collider2D::FindRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

Transform& Collider2D::BodyTransform() const { return live_.rigidbody ? live_.rigidbody->transform() : transform(); }

// Composed from the local transforms between the collider's object and the body's (the
// body's own scale last): exact, and free of the rounding a trip through world coordinates
// far up a tall level would bring.
Collider2D::Frame Collider2D::ComputeFrame() const {
  // A child at (1, 0), turned 90 degrees and scaled by 2, under a body scaled by 3: the loop gives
  // origin (1, 0) and xAxis (0, 2), the body's scale then (3, 0) and (0, 6). Only the origin takes
  // the positions, as the axes are directions. With an own static body the loop ends at once and
  // the scale alone applies.
  const Transform& body = BodyTransform();
  Frame frame;
  for (const Transform* t = &transform(); t != nullptr && t != &body; t = t->parent()) {
    const float r = t->localRotation() * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    const Vec2 s = t->localScale();
    auto local = [&](Vec2 v) { return Vec2{cs * v.x * s.x - sn * v.y * s.y, sn * v.x * s.x + cs * v.y * s.y}; };
    frame.origin = local(frame.origin) + t->localPosition();
    frame.xAxis = local(frame.xAxis);
    frame.yAxis = local(frame.yAxis);
  }
  const Vec2 scale = body.lossyScale();
  auto scaled = [&](Vec2 v) { return Vec2{v.x * scale.x, v.y * scale.y}; };
  frame.origin = scaled(frame.origin);
  frame.xAxis = scaled(frame.xAxis);
  frame.yAxis = scaled(frame.yAxis);
  return frame;
}

void Collider2D::Attach() {
  // An attached collider returns here, so repeated calls make no second body.
  if (live_.body != nullptr || gameObject().isTemplate()) return;
  Rigidbody2D* rigidbody = FindRigidbody();
  if (rigidbody != nullptr && rigidbody->body_ == nullptr) {
    live_.pending = true;  // its body is made when it wakes, and takes this collider then
    return;
  }
  live_.pending = false;
  if (rigidbody != nullptr) {
    live_.rigidbody = rigidbody;
    live_.body = rigidbody->body_;
    rigidbody->attached_.push_back(this);
  } else {
    // Remembered so that SyncOwnBody can tell whether the object has moved since.
    live_.ownPosition = transform().position();
    live_.ownRotation = transform().rotation();
    live_.body = PhysicsWorld::Instance().CreateStaticBody(live_.ownPosition, live_.ownRotation);
    // The collider stays detached; a later Sync tries again while it is enabled.
    if (live_.body == nullptr) return;
  }
  // Set before Rebuild, because CreateFixture builds its filter from live_.layer.
  live_.layer = gameObject().layer();
  live_.layersVersion = PhysicsLayers::version();
  live_.recreate = true;
  Rebuild(ComputeFrame());
}

void Collider2D::Detach() {
  // Goes first, while live_.body is still set, since the fixture is removed through its body. The
  // pointers below are cleared before Release or DestroyBody, so code reached from those calls
  // finds the collider detached.
  DestroyFixture();
  live_.pending = false;
  if (live_.rigidbody != nullptr) {
    Rigidbody2D* rigidbody = live_.rigidbody;
    live_.rigidbody = nullptr;
    live_.body = nullptr;
    rigidbody->Release(*this);
  } else if (live_.body != nullptr) {
    b2Body* own = live_.body;
    live_.body = nullptr;
    PhysicsWorld::Instance().DestroyBody(own);
  }
}

void Collider2D::FixtureLost() {
  // Only forgets the pointers and destroys nothing, as the fixture is already gone. An enabled
  // collider becomes pending and attaches anew at its next Sync.
  live_.fixture = nullptr;
  live_.kind = ShapeKind::None;
  live_.body = nullptr;
  live_.rigidbody = nullptr;
  live_.pending = isActiveAndEnabled();
  PhysicsWorld::Instance().QueueCollider(*this);
}

// ---- keeping up with the object ---------------------------------------------------------

void Collider2D::Sync() {
  if (live_.body == nullptr) {
    if (live_.pending || isActiveAndEnabled()) Attach();
    return;
  }
  Transform& own = transform();
  // The search up the parents runs only after a transform change. A new owner means another body,
  // so the fixture is made again there.
  if (own.hasChanged() && FindRigidbody() != live_.rigidbody) {  // re-parented under another body
    Detach();
    Attach();
    return;
  }
  const bool moved = own.hasChanged() || (live_.rigidbody != nullptr && live_.rigidbody->transform().hasChanged());
  if (live_.rigidbody == nullptr && own.hasChanged()) SyncOwnBody(false);
  const int layer = gameObject().layer();
  // The version catches a change of the layer rules even when the object's own layer is the same.
  // Refiltering keeps the fixture and its shape.
  if (layer != live_.layer || live_.layersVersion != PhysicsLayers::version()) {
    live_.layer = layer;
    live_.layersVersion = PhysicsLayers::version();
    if (live_.fixture != nullptr) live_.fixture->SetFilterData(Filter());
  }
  if (!live_.shapeDirty && !moved) return;
  const Frame frame = ComputeFrame();
  if (live_.shapeDirty || !frame.Near(live_.frame)) Rebuild(frame);
}

// The comparison is exact, so any difference in the pose moves the body; force writes the pose
// even without one.
void Collider2D::SyncOwnBody(bool force) {
  const Vec2 p = transform().position();
  const float r = transform().rotation();
  if (!force && p == live_.ownPosition && r == live_.ownRotation) return;
  live_.ownPosition = p;
  live_.ownRotation = r;
  live_.body->SetTransform(ToB2(p), r * kDegToRad);
}

void Collider2D::Rebuild(const Frame& frame) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  const ShapeKind kind = BuildShape(frame, circle, polygon);
  // Stored even when the shape is unusable, so a zero scale is not tried again until the frame or
  // a setting changes.
  live_.frame = frame;
  live_.shapeDirty = false;
  const b2CircleShape* newCircle = kind == ShapeKind::Circle ? &circle : nullptr;
  const b2PolygonShape* newPolygon = kind == ShapeKind::Polygon ? &polygon : nullptr;
  if (live_.fixture != nullptr && kind == live_.kind && !live_.recreate) {
    // Same kind of shape: change it in place, so contacts (and trigger stays) carry on.
    if (newCircle) *static_cast<b2CircleShape*>(live_.fixture->GetShape()) = circle;
    if (newPolygon) *static_cast<b2PolygonShape*>(live_.fixture->GetShape()) = polygon;
    live_.body->SetTransform(live_.body->GetPosition(), live_.body->GetAngle());  // refreshes the broad-phase
  } else {
    // Also taken when the new kind is None: both pointers are then null and the collider is left
    // without a fixture.
    DestroyFixture();
    CreateFixture(newCircle, newPolygon);
  }
  live_.kind = live_.fixture != nullptr ? kind : ShapeKind::None;
  live_.recreate = false;
  // Runs after the fixture has changed, so the body works out its mass from the new shape.
  if (live_.rigidbody != nullptr) live_.rigidbody->ApplyMass();
}

void Collider2D::CreateFixture(const b2CircleShape* circle, const b2PolygonShape* polygon) {
  if (circle == nullptr && polygon == nullptr) return;
  b2FixtureDef def;
  if (circle != nullptr) {
    def.shape = circle;
  } else {
    def.shape = polygon;
  }
  def.isSensor = isTrigger_;
  def.density = isTrigger_ ? 0.0f : 1.0f;  // only the shares of mass matter: the body sets its own total
  def.friction = friction_;
  def.restitution = bounciness_;
  def.filter = Filter();
  // The way back from a fixture to its collider, read by the contact code.
  def.userData.pointer = ToUserData(this);
  // Box2D clones the shape, so the caller's local circle or polygon may go out of scope
  // afterwards.
  live_.fixture = live_.body->CreateFixture(&def);
}

void Collider2D::DestroyFixture() {
  if (live_.fixture == nullptr) return;
  b2Fixture* fixture = live_.fixture;
  // Cleared before the world is called, so code reached from there sees no half-removed fixture.
  live_.fixture = nullptr;
  live_.kind = ShapeKind::None;
  if (live_.body != nullptr) PhysicsWorld::Instance().DestroyFixture(*live_.body, *fixture);
}

// Box2D lets two fixtures collide when each one's category is in the other's mask; group 0 leaves
// that rule in force.
b2Filter Collider2D::Filter() const {
  b2Filter filter;
  filter.categoryBits = PhysicsLayers::CategoryBit(live_.layer);
  filter.maskBits = PhysicsLayers::CollisionMask(live_.layer);
  filter.groupIndex = 0;
  return filter;
}

}  // namespace engine
