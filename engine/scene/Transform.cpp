/*
 * Keeps a 2D pose as local values and derives the world pose from them on demand. A change to a
 * local value ends in MarkChanged, which flags the whole subtree and tells the watchers but
 * computes nothing. The next world read goes through World, which refreshes stale ancestors before
 * this transform. World setters first convert their value into the parent's frame and then use the
 * local setters, so both take the same path.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

// memcpy, not std::bit_cast: the browser build's library has none.
bool Same(float a, float b) {
  // Comparing bits also makes a NaN equal to itself, so writing the same NaN again counts as no
  // change.
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

}  // namespace

Transform::Affine Transform::Affine::Then(const Affine& l) const {
  // The result applies l first, then this: with scale 2 and tx 10 here and l.tx 3, the combined tx
  // is 2 * 3 + 10 = 16.
  return {a * l.a + c * l.b, b * l.a + d * l.b,        a * l.c + c * l.d,
          b * l.c + d * l.d, a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
}

Transform::Affine Transform::Affine::Inverse() const {
  const float det = a * d - b * c;
  // The fallback undoes the translation only and avoids dividing by zero.
  if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};  // a zero scale has no inverse
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  SceneRuntime::Reparent(*owner_, newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const { return owner_->childCount(); }
Transform& Transform::GetChild(std::size_t index) const { return owner_->GetChild(index).transform(); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = owner_->FindChild(path);
  return found ? &found->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Flags are set before the watchers run, so a watcher that reads this transform's world pose gets
// the new one. The next link is read after each call, so a watcher must not unwatch itself inside
// TransformChanged.
void Transform::MarkChanged() {
  hasChanged_ = true;
  worldDirty_ = true;
  for (TransformWatcher* w = watchers_; w != nullptr; w = w->nextWatcher_) w->TransformChanged();
  // Children that are already dirty are visited too, since hasChanged_ is cleared separately and
  // their watchers must hear of each change.
  for (std::size_t i = 0; i < owner_->childCount(); ++i) owner_->GetChild(i).transform().MarkChanged();
}

void Transform::Watch(TransformWatcher& watcher) {
  for (TransformWatcher* w = watchers_; w != nullptr; w = w->nextWatcher_) {
    // A watcher has a single link, so adding it twice would corrupt the list; for the same reason
    // it can watch only one transform at a time.
    if (w == &watcher) return;
  }
  watcher.nextWatcher_ = watchers_;
  watchers_ = &watcher;
  if (hasChanged_) watcher.TransformChanged();
}

void Transform::Unwatch(TransformWatcher& watcher) {
  // Walking the links themselves lets the head be removed like any other entry.
  for (TransformWatcher** at = &watchers_; *at != nullptr; at = &(*at)->nextWatcher_) {
    if (*at == &watcher) {
      *at = watcher.nextWatcher_;
      watcher.nextWatcher_ = nullptr;
      return;
    }
  }
}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localZ_ = other.localZ_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  MarkChanged();
}

// Writing the very value a transform holds (an animation holding its pose) changes nothing
// and tells no one. Bits, not ==: -0 over 0 is a change.
void Transform::SetLocalPosition(Vec2 p) {
  if (Same(p.x, localPosition_.x) && Same(p.y, localPosition_.y)) return;
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalZ(float z) {
  if (Same(z, localZ_)) return;
  localZ_ = z;
  MarkChanged();
}
void Transform::SetLocalRotation(float degrees) {
  if (Same(degrees, localRotation_)) return;
  localRotation_ = degrees;
  MarkChanged();
}
void Transform::SetLocalScale(Vec2 s) {
  if (Same(s.x, localScale_.x) && Same(s.y, localScale_.y)) return;
  localScale_ = s;
  MarkChanged();
}

Transform::Affine Transform::LocalMatrix() const {
  const float r = localRotation_ * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  // Scale applies first, then rotation, then position: at 90 degrees, scale (2, 1) and position
  // (5, 0), the point (1, 0) lands on (5, 2).
  return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y,
          cs * localScale_.y, localPosition_.x,   localPosition_.y};
}

Transform::Affine Transform::ParentWorld() const {
  const Transform* p = parent();
  return p ? p->World() : Affine{};
}

float Transform::ParentRotation() const {
  const Transform* p = parent();
  return p ? p->rotation() : 0.0f;
}

void Transform::UpdateWorld() const {
  const Transform* p = parent();
  if (p != nullptr) {
    // World() must run first: it also refreshes the parent's worldRotation_ and worldZ_, which are
    // read directly below.
    world_ = p->World().Then(LocalMatrix());
    // Angles add up without wrapping: 270 under 180 gives 450.
    worldRotation_ = p->worldRotation_ + localRotation_;
    worldZ_ = p->worldZ_ + localZ_;
  } else {
    world_ = LocalMatrix();
    worldRotation_ = localRotation_;
    worldZ_ = localZ_;
  }
  worldDirty_ = false;
}

const Transform::Affine& Transform::World() const {
  if (worldDirty_) UpdateWorld();
  return world_;
}

Vec2 Transform::position() const {
  const Affine& w = World();
  return {w.tx, w.ty};
}

void Transform::SetPosition(Vec2 world) { SetLocalPosition(ParentWorld().Inverse().Apply(world)); }

float Transform::z() const {
  // Called for its refresh of worldZ_; the matrix is not needed.
  World();
  return worldZ_;
}

float Transform::rotation() const {
  World();
  return worldRotation_;
}

void Transform::SetRotation(float worldDegrees) { SetLocalRotation(worldDegrees - ParentRotation()); }

Vec2 Transform::lossyScale() const {
  const Transform* p = parent();
  const Vec2 ps = p ? p->lossyScale() : Vec2{1, 1};
  return {ps.x * localScale_.x, ps.y * localScale_.y};
}

void Transform::Translate(Vec2 delta, Space space) {
  // Self rotates the delta but does not scale it: at 90 degrees, (1, 0) moves the object by (0, 1)
  // in world units.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Vec2 Transform::TransformPoint(Vec2 local) const { return World().Apply(local); }

Vec2 Transform::InverseTransformPoint(Vec2 world) const { return World().Inverse().Apply(world); }

Vec2 Transform::TransformDirection(Vec2 local) const {
  const float r = rotation() * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

Vec2 Transform::InverseTransformDirection(Vec2 world) const {
  // Turning by the negated angle undoes the rotation without a matrix inverse, so a zero scale
  // does not matter here.
  const float r = -rotation() * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * world.x - sn * world.y, sn * world.x + cs * world.y};
}

}  // namespace engine
