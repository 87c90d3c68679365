#pragma once
// The base of everything that lives on a GameObject.
//
// Lifecycle (the main loop and the scene code call these; never call them yourself):
//   Awake       once, after the whole hierarchy it was built or copied with is wired, when the
//               object is first active in the hierarchy;
//   OnEnable    right after Awake, and whenever the object becomes active / the component is
//               enabled again;
//   Start       once, in the Start step of the frame after the component became active and
//               enabled, before its first Update;
//   FixedUpdate every fixed physics step;  Update / LateUpdate every frame;
//   OnDisable   when the object is deactivated, the component disabled, or it is destroyed;
//   OnDestroy   when it is destroyed (only if it was awake).
// No callback reaches a component whose object is inactive or destroyed.
//
// Every concrete component derives through Cloneable<Self, Base> (Cloneable.h) so that
// Instantiate can copy it; a component holding pointers into its own hierarchy overrides
// RemapReferences so that a copy points at the copied objects.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;
class Collider2D;
class Collision2D;

class Component {
 public:
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  inline Transform& transform() const;  // defined with GameObject (below), to be inlined

  // Disabling a component gives it OnDisable and stops its Update calls; its routines go on
  // (only deactivating or destroying the object ends them).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const { return enableCalled_; }
  bool isAwake() const { return awake_; }
  bool hasStarted() const { return started_; }
  bool isDestroyed() const { return destroyed_; }
  // A number no other component of the process has (its place in the creation sequence; 0
  // until it joins a live object): unlike the address, it is never reused for a new one.
  std::uint64_t serial() const { return order_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Runs the routine up to its first co_await at once, then resumes it in the routine step of
  // later frames. Refused (logged, empty handle) when the object is inactive or a template.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The per-frame callbacks a class overrides: the frame visits a component only for those.
  // Cloneable answers from the class itself; a class that reaches here otherwise gets all three.
  enum PerFrame : unsigned { kFixedUpdate = 1u, kUpdate = 2u, kLateUpdate = 4u };
  virtual unsigned PerFrameWork() const { return kFixedUpdate | kUpdate | kLateUpdate; }

  // Contacts, delivered by the physics module after its step, never inside Box2D.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}

  // A fresh copy for Instantiate: the derived copy constructor (Cloneable does this).
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // After a copy: redirect references into the copied hierarchy, with the class's own list
  // (engine::RemapReferencesOf(map, *this), engine/scene/References.h).
  virtual void RemapReferences(const CloneMap& /*map*/) {}
  // The size of the most-derived object (Cloneable answers): the copy check of the tests reads
  // a copy's own bytes for pointers left aiming at the original.
  virtual std::size_t ObjectSize() const { return 0; }

  // Bits a module gives the instances of its own classes (engine/ui: graphics, groups, canvases),
  // so that a walk over many objects tells them apart without a dynamic_cast.
  std::uint32_t roles() const { return roles_; }

 protected:
  Component() = default;
  // A copy starts unattached, asleep and without routines; `enabled` and the roles carry over.
  Component(const Component& other) : enabled_(other.enabled_), roles_(other.roles_) {}
  void AddRole(std::uint32_t bit) { roles_ |= bit; }

 private:
  friend class GameObject;
  friend class SceneRuntime;

  GameObject* gameObject_ = nullptr;
  std::uint64_t order_ = 0;                          // creation sequence: the Update order
  std::size_t slot_ = static_cast<std::size_t>(-1);  // place in the runtime's registry
  bool enabled_ = true;
  bool awake_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  unsigned perFrame_ = 0;  // PerFrameWork(), read when it is registered
  bool ticking_ = false;   // on the runtime's per-frame lists
  std::uint32_t roles_ = 0;
};

}  // namespace engine

#include "engine/scene/GameObject.h"  // the member templates above
