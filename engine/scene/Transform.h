#pragma once
// Position, rotation (degrees about z, counter-clockwise) and scale of a GameObject, local to
// its parent. World values are cached and recomputed after any change up the hierarchy.
// z is draw depth only: the world z adds up along the hierarchy and takes no part in 2D maths.
#include <cstddef>
#include <string_view>

#include "engine/scene/TransformWatcher.h"
#include "engine/system/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Transform* parent() const;
  // worldPositionStays: keep the world pose (the local values change), else keep the local ones.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  // A child by name, or a descendant by path "a/b/c"; null when there is none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself, too

  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p);
  float localZ() const { return localZ_; }
  void SetLocalZ(float z);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s);
  void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }

  Vec2 position() const;
  void SetPosition(Vec2 world);
  float z() const;
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 lossyScale() const;  // exact without rotation under non-uniform scale

  // Self: along this transform's own axes (rotated and scaled by its parent); World: as given.
  void Translate(Vec2 delta, Space space = Space::Self);
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;         // rotation only
  Vec2 InverseTransformDirection(Vec2 world) const;  // rotation only
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }

  // Set on every change of this transform or an ancestor; whoever mirrors transforms (the
  // physics bodies) clears it after reading.
  bool hasChanged() const { return hasChanged_; }
  void ClearChanged() { hasChanged_ = false; }
  // `watcher` hears of every change from now on (at once, too, when a change waits unread);
  // it stops watching before it goes.
  void Watch(TransformWatcher& watcher);
  void Unwatch(TransformWatcher& watcher);

  // The engine: copy the local values (Instantiate); mark this subtree changed (re-parenting).
  void CopyLocalFrom(const Transform& other);
  void MarkChanged();

 private:
  struct Affine {  // x' = a x + c y + tx ; y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Then(const Affine& local) const;  // this * local
    Affine Inverse() const;
  };
  void UpdateWorld() const;
  const Affine& World() const;
  Affine LocalMatrix() const;
  Affine ParentWorld() const;
  float ParentRotation() const;

  GameObject* owner_;
  Vec2 localPosition_{};
  float localZ_ = 0.0f;
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  bool hasChanged_ = true;
  TransformWatcher* watchers_ = nullptr;
  mutable bool worldDirty_ = true;
  mutable Affine world_{};
  mutable float worldRotation_ = 0.0f;
  mutable float worldZ_ = 0.0f;
};

}  // namespace engine
