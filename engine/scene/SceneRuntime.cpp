/*
 * Runs the life of objects and components, from creation or copying through waking and ticking to
 * destruction, and replaces one scene by the next. All of it works on the one State behind S(). A
 * registered component gets Awake and OnEnable from Wake, then waits in the start queue for
 * RunStarts; from there Track keeps it in the per-frame lists that RunTicks walks. Destroying runs
 * the last callbacks and marks things dead, while Collect frees them later, so raw pointers in the
 * queues hold until then. EndOfFrame collects first and then carries out a load that is due.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <utility>

#include "engine/scene/BuildScope.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/OwnerCleanup.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

// The slot of a component that is not in the registry; Wake, EnableChanged and Track leave such a
// component out.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
// Callbacks of a scene's OnDestroy may create objects in the dying scene; this many rounds of
// clearing catch them before the new scene is built.
constexpr int kMaxClearRounds = 8;

// The components whose class overrides one per-frame callback and that run (started, active
// and enabled), in creation order. A pass over a list keeps its place in `cursor` (-1 between
// passes), so that a component joining or leaving during the pass is called exactly when the
// walk over every component in creation order would have called it.
struct TickList {
  std::vector<Component*> items;
  std::ptrdiff_t cursor = -1;
};
// The values index both State::ticks and kTickBits, so the bits below must stay in this order.
enum TickKind : std::size_t { kTickFixed, kTickUpdate, kTickLate, kTickKinds };
constexpr std::array<unsigned, kTickKinds> kTickBits{Component::kFixedUpdate, Component::kUpdate,
                                                     Component::kLateUpdate};
// Room for a busy level's running components, so that joining in steady play does not allocate.
constexpr std::size_t kTickRoom = 256;

// There is room for one request: a newer one overwrites it, and it is moved out before the load
// runs.
struct PendingLoad {
  bool pending = false;
  std::string name;
  std::shared_ptr<AsyncSceneLoad> async;
  std::int64_t notBefore = 0;  // the first frame at whose end the load may happen
};

struct State {
  // Room for the objects a busy frame destroys (finished effects, collected pickups), so the
  // first destruction in steady play does not allocate.
  State() {
    deadObjects.reserve(64);
    deadComponents.reserve(64);
    for (TickList& list : ticks) list.items.reserve(kTickRoom);
  }

  // Grows with each registration and is never reused, so appending keeps the registry sorted and
  // the tick lists can be searched by it.
  std::uint64_t nextOrder = 1;
  // A component that leaves is replaced by null, which keeps the other slots valid in the middle
  // of a walk. Collect closes the holes; until then a reader must skip nulls.
  std::vector<Component*> registry;
  std::size_t registryHoles = 0;
  std::array<TickList, kTickKinds> ticks;
  // Components whose OnEnable has run and whose Start is due. RunStarts swaps this with
  // startBatch, so what is queued during its pass waits for the next one.
  std::vector<Component*> startQueue;
  std::vector<Component*> startBatch;
  int buildDepth = 0;
  // Objects to wake when the outermost build closes. One object may be listed several times, or
  // along with its parent; the flags Wake checks make the repeats harmless.
  std::vector<GameObject*> wakeList;
  std::vector<GameObject*> deadObjects;
  std::vector<Component*> deadComponents;
  std::unique_ptr<Scene> active = std::make_unique<Scene>("");
  std::unique_ptr<Scene> kept = std::make_unique<Scene>("KeepAcrossLoads");
  // The transparent comparison lets HasBuilder look up a string_view without making a string.
  std::map<std::string, std::function<void()>, std::less<>> builders;
  PendingLoad load;
  bool inFrame = false;
  bool loading = false;
  int callDepth = 0;  // lifecycle callbacks under way
};

State& S() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static State* state = new State();
  return *state;
}

// Pre-order walk by index, so callbacks that add children on the way do not break it.
template <class Fn>
void PreOrder(GameObject& object, const Fn& fn) {
  fn(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) PreOrder(object.GetChild(i), fn);
}

// True when a destroyed object further up will take this one along as it is freed. The object's
// own flag is not looked at.
bool HasDestroyedAncestor(const GameObject& object) {
  for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
    if (p->isDestroyed()) return true;
  }
  return false;
}

std::int64_t NextFrameNumber() { return Time::frameStamp() + 1; }

}  // namespace

// ---- callbacks ------------------------------------------------------------------------

namespace {

// While one of these exists, RequestLoad puts a load off instead of freeing objects under the
// running callback. The destructor keeps the count right on every way out.
struct CallDepth {
  CallDepth() { ++S().callDepth; }
  ~CallDepth() { --S().callDepth; }
};

// The callback, with what it throws logged at its boundary (never propagated).
void Guarded(Component& component, void (Component::*callback)(), const char* what) {
  try {
    (component.*callback)();
  } catch (const std::exception& e) {
    log::Error(std::string(what) + " of a component on '" + component.gameObject().Path() + "' failed: " + e.what());
  } catch (...) {
    log::Error(std::string(what) + " of a component on '" + component.gameObject().Path() + "' failed");
  }
}

}  // namespace

void SceneRuntime::Call(Component& component, void (Component::*callback)(), const char* what) {
  const CallDepth depth;
  Guarded(component, callback, what);
}

// ---- objects --------------------------------------------------------------------------

GameObject& SceneRuntime::NewObject(std::string name, GameObject* parent, bool templateRoot) {
  // Being inert passes down from the parent, so everything made inside a template stays out of the
  // registry and inactive.
  const bool inert = templateRoot || (parent != nullptr && parent->inert_);
  std::unique_ptr<GameObject> made(new GameObject(std::move(name), inert));
  GameObject& object = *made;
  object.templateRoot_ = templateRoot;
  Adopt(std::move(made), parent, Active());
  // A child made under a destroyed parent, from OnDestroy for example, is born destroyed and
  // therefore gets neither active nor registered.
  object.destroyed_ = parent != nullptr && parent->destroyed_;
  SetActiveFlags(object, parent == nullptr || parent->activeInHierarchy_);
  if (S().buildDepth > 0) S().wakeList.push_back(&object);
  return object;
}

void SceneRuntime::Register(Component& component) {
  State& s = S();
  component.order_ = s.nextOrder++;
  component.slot_ = s.registry.size();
  component.perFrame_ = component.PerFrameWork();
  s.registry.push_back(&component);
}

// May be called again for the same component: the first call clears the slot and later ones return
// at once. DestroyObject and FreeObject both rely on this.
void SceneRuntime::Unregister(Component& component) {
  if (component.slot_ == kNoSlot) return;
  State& s = S();
  if (component.slot_ < s.registry.size() && s.registry[component.slot_] == &component) {
    s.registry[component.slot_] = nullptr;
    ++s.registryHoles;
  }
  // Cleared before Track, which reads the slot to see that the component no longer runs and takes
  // it off its tick lists.
  component.slot_ = kNoSlot;
  Track(component);
}

// Brings the tick lists in line with the component's flags. It must follow every change of slot_,
// started_ or enableCalled_, and does nothing if the outcome is the same as before. The binary
// search works because the lists are sorted by order_, whatever the order in which components
// start running.
void SceneRuntime::Track(Component& c) {
  const bool running = c.slot_ != kNoSlot && c.started_ && c.enableCalled_;
  if (running == c.ticking_) return;
  c.ticking_ = running;
  const auto before = [](const Component* item, std::uint64_t order) { return item->order_ < order; };
  for (std::size_t kind = 0; kind < kTickKinds; ++kind) {
    if ((c.perFrame_ & kTickBits[kind]) == 0) continue;
    TickList& list = S().ticks[kind];
    const auto at = std::lower_bound(list.items.begin(), list.items.end(), c.order_, before);
    const std::ptrdiff_t index = at - list.items.begin();
    if (running) {
      list.items.insert(at, &c);
    } else if (at != list.items.end() && *at == &c) {
      list.items.erase(at);
    } else {
      continue;
    }
    // Keeps a running pass on its place. With orders 3, 5, 9 and the cursor at 1 (calling 5), a
    // joining 4 lands at index 1 and moves the cursor to 2, so 5 is not called twice; a joining 7
    // lands at index 2 and is still called in this pass. If 5 itself leaves, the cursor drops to 0
    // and the loop's step reaches 9. Between passes the cursor is -1, below every index, and stays
    // there.
    if (index <= list.cursor) list.cursor += running ? 1 : -1;
  }
}

// Components of inert or destroyed objects are never registered, so no lifecycle callback reaches
// them through Wake. Inside a build the object is only noted; otherwise its subtree is walked at
// once, passing over components that are already enabled.
void SceneRuntime::OnComponentAdded(Component& component) {
  GameObject& object = component.gameObject();
  if (object.inert_ || object.destroyed_) return;
  Register(component);
  if (!object.activeInHierarchy_) return;
  if (S().buildDepth > 0) {
    S().wakeList.push_back(&object);
    return;
  }
  Wake(object);
}

// Sets the whole subtree's flags without calling anything. Callers do this before Wake or Disable,
// so a callback already sees the final state of its relatives.
void SceneRuntime::SetActiveFlags(GameObject& object, bool parentActive) {
  ++SceneChangeCount();
  object.activeInHierarchy_ = parentActive && object.activeSelf_ && !object.inert_ && !object.destroyed_;
  for (auto& child : object.children_) SetActiveFlags(*child, object.activeInHierarchy_);
}

// Acts just when the effective state changes: an object switched on under an inactive parent keeps
// activeInHierarchy_ false and gets no callbacks until the parent turns active.
void SceneRuntime::RefreshActive(GameObject& object) {
  const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
  const bool want = parentActive && object.activeSelf_ && !object.inert_ && !object.destroyed_;
  if (want == object.activeInHierarchy_) return;
  if (want) {
    SetActiveFlags(object, parentActive);
    if (S().buildDepth > 0) {
      S().wakeList.push_back(&object);
    } else {
      Wake(object);
    }
  } else {
    SetActiveFlags(object, false);
    Disable(object);
  }
}

// Each component gets its Awake and directly after it its OnEnable, before the next component's
// turn. A disabled component still gets Awake. Both loops go by index because a callback may add
// components or children, which are then met on the same walk.
void SceneRuntime::Wake(GameObject& root) {
  PreOrder(root, [](GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      // A callback of an earlier component may have switched the object off; its remaining
      // components then wait for the next Wake.
      if (!object.activeInHierarchy_) return;
      Component& c = *object.components_[i];
      if (c.destroyed_ || c.slot_ == kNoSlot) continue;
      if (!c.awake_) {
        c.awake_ = true;
        Call(c, &Component::Awake, "Awake");
      }
      // Checked again because Awake may have deactivated the object, or disabled or destroyed the
      // component.
      if (object.activeInHierarchy_ && c.enabled_ && !c.enableCalled_ && !c.destroyed_) {
        // Set before the callback: a nested Wake will not enable the component twice, and
        // switching it off from inside OnEnable finds the flag and calls OnDisable.
        c.enableCalled_ = true;
        Track(c);
        Call(c, &Component::OnEnable, "OnEnable");
        QueueStart(c);
      }
    }
  });
}

// The subtree has just become inactive: OnDisable where OnEnable ran, and routines end.
void SceneRuntime::Disable(GameObject& root) {
  PreOrder(root, [](GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      // Told for each component, enabled or not, since a disabled one may own work too, and before
      // OnDisable, so that callback finds the old work ended.
      OwnerCleanup::ComponentStopped(c);
      if (c.enableCalled_) {
        c.enableCalled_ = false;
        Track(c);
        Call(c, &Component::OnDisable, "OnDisable");
      }
    }
  });
}

// Before Awake has run this does nothing, because Wake looks at enabled_ when the time comes.
// Unlike Disable, it does not tell OwnerCleanup, so switching a component off does not by itself
// end its routines.
void SceneRuntime::EnableChanged(Component& c) {
  ++SceneChangeCount();
  if (c.destroyed_ || c.slot_ == kNoSlot) return;
  if (c.enabled_) {
    if (c.awake_ && !c.enableCalled_ && c.gameObject_->activeInHierarchy_) {
      c.enableCalled_ = true;
      Track(c);
      Call(c, &Component::OnEnable, "OnEnable");
      QueueStart(c);
    }
  } else if (c.enableCalled_) {
    c.enableCalled_ = false;
    Track(c);
    Call(c, &Component::OnDisable, "OnDisable");
  }
}

// Start runs once in a component's life and the queue holds it once, however often it is disabled
// and enabled before then.
void SceneRuntime::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  S().startQueue.push_back(&c);
}

// The list that owns the object: its parent's children, or its scene's roots. An object between
// Detach and Adopt has neither, so this must not be called for it.
std::vector<std::unique_ptr<GameObject>>& SceneRuntime::Siblings(GameObject& object) {
  if (object.parent_ != nullptr) return object.parent_->children_;
  return object.scene_->roots_;
}

// Hands ownership to the caller. The object must be in its siblings' list, as the search result is
// used unchecked, and it has no parent or scene until Adopt gives it one.
std::unique_ptr<GameObject> SceneRuntime::Detach(GameObject& object) {
  ++SceneChangeCount();
  auto& list = Siblings(object);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object.parent_ = nullptr;
  object.scene_ = nullptr;
  return owned;
}

// Only a root carries a scene pointer; a child's scene is found through its root. Appending keeps
// siblings in the order they arrived.
void SceneRuntime::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene& scene) {
  ++SceneChangeCount();
  GameObject& o = *object;
  o.parent_ = parent;
  if (parent != nullptr) {
    o.scene_ = nullptr;
    parent->children_.push_back(std::move(object));
  } else {
    o.scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
}

void SceneRuntime::Reparent(GameObject& child, GameObject* parent, bool worldPositionStays) {
  if (parent == child.parent_) return;
  if (child.destroyed_ || (parent != nullptr && parent->destroyed_)) {
    log::Warn("SetParent: '" + child.Path() + "' or its new parent is destroyed; nothing moved");
    return;
  }
  // Going under one's own descendant would make a ring that no scene owns, so every ancestor of
  // the new parent is checked first.
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == &child) {
      log::Error("SetParent: '" + child.Path() + "' cannot go under its own descendant '" + parent->Path() + "'");
      return;
    }
  }
  const bool intoTemplate = parent != nullptr && parent->inert_;
  if (intoTemplate && !child.inert_) {
    log::Error("SetParent: the live object '" + child.Path() + "' cannot go into the template '" + parent->Path() +
               "'");
    return;
  }
  // Read while the old parent still counts; after Detach the same calls would give other values.
  // The scene is taken here too, so an object that loses its parent becomes a root of the scene it
  // was in.
  const Vec2 worldPos = child.transform_.position();
  const float worldRot = child.transform_.rotation();
  const float worldZ = child.transform_.z();
  const Vec2 worldScale = child.transform_.lossyScale();
  Scene& scene = *child.root().scene_;
  if (child.inert_ && !intoTemplate) child.templateRoot_ = true;  // a piece of a template stays inert
  std::unique_ptr<GameObject> owned = Detach(child);
  Adopt(std::move(owned), parent, scene);
  child.transform_.MarkChanged();
  if (worldPositionStays) {
    child.transform_.SetPosition(worldPos);
    child.transform_.SetRotation(worldRot);
    // Turns world values into local ones: z 5 under a parent at 3 becomes 2, and scale 2 under a
    // parent scaled by 4 becomes 0.5. A parent scale of 0 cannot be divided by, so the world scale
    // is then used as it is.
    const float parentZ = parent ? parent->transform_.z() : 0.0f;
    child.transform_.SetLocalZ(worldZ - parentZ);
    const Vec2 parentScale = parent ? parent->transform_.lossyScale() : Vec2{1, 1};
    child.transform_.SetLocalScale(Vec2{parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                        parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
  }
  RefreshActive(child);
}

// Goes in steps: mark the root, disable the subtree, call OnDestroy where Awake ran, then mark
// everything below. Marking the root first makes a second destroy from a callback return at once.
// The memory stays until Collect.
void SceneRuntime::DestroyObject(GameObject& object) {
  if (object.destroyed_) return;
  ++SceneChangeCount();
  object.destroyed_ = true;
  S().deadObjects.push_back(&object);
  if (object.activeInHierarchy_) {
    SetActiveFlags(object, false);
    Disable(object);
  }
  PreOrder(object, [](GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.awake_ && !c.destroyed_) Call(c, &Component::OnDestroy, "OnDestroy");
    }
  });
  // A separate walk after all the callbacks, so that objects and components they added on the way
  // are marked and unregistered as well.
  PreOrder(object, [](GameObject& o) {
    o.destroyed_ = true;
    o.activeInHierarchy_ = false;
    OwnerCleanup::ObjectGone(o);
    for (auto& c : o.components_) {
      c->destroyed_ = true;
      c->enableCalled_ = false;
      OwnerCleanup::ComponentStopped(*c);
      Unregister(*c);
    }
  });
}

void SceneRuntime::DestroyComponent(Component& c) {
  if (c.destroyed_) return;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    Track(c);
    Call(c, &Component::OnDisable, "OnDisable");
  }
  // Set before OnDestroy, so that destroying the component again from that callback returns at
  // once.
  c.destroyed_ = true;
  if (c.awake_) Call(c, &Component::OnDestroy, "OnDestroy");
  OwnerCleanup::ComponentStopped(c);
  Unregister(c);
  S().deadComponents.push_back(&c);
}

// Moves the whole tree, since only roots belong to a scene: keeping a child keeps its root and all
// its siblings. No callbacks run, as the active state does not change.
void SceneRuntime::Keep(GameObject& object) {
  GameObject& root = object.root();
  if (root.scene_ == S().kept.get() || root.destroyed_) return;
  std::unique_ptr<GameObject> owned = Detach(root);
  Adopt(std::move(owned), nullptr, *S().kept);
}

// ---- copies -------------------------------------------------------------------------------

GameObject& SceneRuntime::CopyTree(const GameObject& original, GameObject* parent, Scene& scene, bool root,
                                   CloneMap& map, std::vector<Component*>& copies) {
  // The top of the copy drops the template mark, which is how a template yields a live object.
  // Templates nested deeper keep theirs, and a copy placed under an inert parent is still inert.
  const bool templateRoot = !root && original.templateRoot_;
  const bool inert = templateRoot || (parent != nullptr && parent->inert_);
  std::unique_ptr<GameObject> made(new GameObject(original.name_, inert));
  GameObject& copy = *made;
  copy.templateRoot_ = templateRoot;
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.CopyLocalFrom(original.transform_);
  Adopt(std::move(made), parent, scene);
  SetActiveFlags(copy, parent == nullptr || parent->activeInHierarchy_);
  if (S().buildDepth > 0) S().wakeList.push_back(&copy);
  map.Add(original, copy);
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> clone = c->CloneComponent();
    // A component that cannot be copied is left out with an error; the rest of the object is still
    // copied.
    if (!clone) {
      log::Error("Instantiate: a component of '" + original.Path() + "' cannot be copied");
      continue;
    }
    Component& attached = copy.Attach(std::move(clone));
    map.Add(*c, attached);
    copies.push_back(&attached);
  }
  for (const auto& child : original.children_) {
    if (!child->destroyed_) CopyTree(*child, &copy, scene, false, map, copies);
  }
  return copy;
}

GameObject& SceneRuntime::Copy(const GameObject& original, GameObject* parent) {
  if (original.destroyed_) log::Warn("Instantiate: copying '" + original.Path() + "', which is destroyed");
  // Holds back waking until the function returns, so that no Awake sees references that still
  // point into the original.
  BuildScope scope;
  CloneMap map;
  std::vector<Component*> copies;
  GameObject& copy = CopyTree(original, parent, Active(), true, map, copies);
  // Needs the finished map: a component may point at an object that was copied after it.
  for (Component* c : copies) c->RemapReferences(map);
  return copy;
}

// ---- build scopes ---------------------------------------------------------------------

void SceneRuntime::BeginBuild() { ++S().buildDepth; }

// Inner builds just lower the depth; the outermost one wakes what was gathered. The list is
// swapped out first because a callback may open a build of its own, which fills and empties
// s.wakeList during this loop.
void SceneRuntime::EndBuild() {
  State& s = S();
  if (--s.buildDepth > 0) return;
  std::vector<GameObject*> list;
  list.swap(s.wakeList);
  for (GameObject* object : list) {
    if (!object->destroyed_ && object->activeInHierarchy_) Wake(*object);
  }
  list.clear();
  if (s.wakeList.empty()) s.wakeList.swap(list);  // keep the capacity
}

// ---- frame steps ----------------------------------------------------------------------

void SceneRuntime::SetInFrame(bool on) { S().inFrame = on; }
bool SceneRuntime::inFrame() { return S().inFrame; }

void SceneRuntime::RunStarts() {
  State& s = S();
  s.startBatch.swap(s.startQueue);
  for (std::size_t i = 0; i < s.startBatch.size(); ++i) {
    Component& c = *s.startBatch[i];
    // Cleared even if Start is skipped: a component disabled in the meantime leaves the queue, and
    // its next OnEnable puts it back.
    c.startQueued_ = false;
    if (c.destroyed_ || c.started_ || !c.enableCalled_) continue;
    c.started_ = true;
    // From here the component is on its tick lists, so a per-frame pass that comes after this one
    // includes it.
    Track(c);
    Call(c, &Component::Start, "Start");
  }
  s.startBatch.clear();
}

// The cursor lives in the list and not in a local variable because Track moves it when a callback
// makes components join or leave.
void SceneRuntime::RunTicks(std::size_t kind, void (Component::*callback)(), const char* what) {
  TickList& list = S().ticks[kind];
  // One depth for the pass: nothing runs between its calls.
  const CallDepth depth;
  for (list.cursor = 0; list.cursor < static_cast<std::ptrdiff_t>(list.items.size()); ++list.cursor) {
    Guarded(*list.items[static_cast<std::size_t>(list.cursor)], callback, what);
  }
  list.cursor = -1;
}

void SceneRuntime::RunFixedUpdates() { RunTicks(kTickFixed, &Component::FixedUpdate, "FixedUpdate"); }
void SceneRuntime::RunUpdates() { RunTicks(kTickUpdate, &Component::Update, "Update"); }
void SceneRuntime::RunLateUpdates() { RunTicks(kTickLate, &Component::LateUpdate, "LateUpdate"); }

// Expects exactly one callback bit; a combination of bits matches no entry and gives 0.
std::size_t SceneRuntime::TickingCount(unsigned callback) {
  for (std::size_t kind = 0; kind < kTickKinds; ++kind) {
    if (kTickBits[kind] == callback) return S().ticks[kind].items.size();
  }
  return 0;
}

void SceneRuntime::EndOfFrame() {
  Collect();
  State& s = S();
  if (!s.load.pending) return;
  if (Time::frameStamp() < s.load.notBefore) {
    if (s.load.async) s.load.async->progress_ = 0.9f;
    return;
  }
  // Taken out and reset before loading, so that a load requested by the builder or by a callback
  // is stored as a new request and not wiped afterwards.
  PendingLoad load = std::move(s.load);
  s.load = PendingLoad{};
  Load(load.name);
  if (load.async) load.async->Complete();
}

void SceneRuntime::FreeObject(GameObject& object) {
  PreOrder(object, [](GameObject& o) {
    // Told again although DestroyObject did so, because work may have been started for these
    // owners since; nothing may refer to them once they are freed.
    OwnerCleanup::ObjectGone(o);
    for (auto& c : o.components_) {
      OwnerCleanup::ComponentStopped(*c);
      Unregister(*c);
    }
  });
  std::unique_ptr<GameObject> owned = Detach(object);
  owned.reset();
}

// The order matters: systems let go of ended work first, then the start queue drops its pointers
// to dead components, and then components and objects are freed.
void SceneRuntime::Collect() {
  State& s = S();
  OwnerCleanup::Collect();
  std::erase_if(s.startQueue, [](Component* c) {
    if (!c->isDestroyed()) return false;
    c->startQueued_ = false;
    return true;
  });
  std::vector<Component*> components;
  components.swap(s.deadComponents);
  for (Component* c : components) {
    GameObject& o = *c->gameObject_;
    if (o.destroyed_ || HasDestroyedAncestor(o)) continue;  // goes with its object
    std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
  }
  std::vector<GameObject*> objects;
  objects.swap(s.deadObjects);
  // Filtered completely before the first object is freed, since the test reads parents. If a
  // parent and its child were both destroyed, the child is dropped here and goes with the parent;
  // freeing it separately would touch it twice.
  std::erase_if(objects, [](GameObject* o) { return HasDestroyedAncestor(*o); });
  for (GameObject* o : objects) FreeObject(*o);
  if (s.registryHoles > 0) {
    // Keeps creation order, after which the slots must be numbered afresh: with the middle one of
    // three gone, the last moves from slot 2 to 1.
    std::erase(s.registry, nullptr);
    for (std::size_t i = 0; i < s.registry.size(); ++i) s.registry[i]->slot_ = i;
    s.registryHoles = 0;
  }
  components.clear();
  objects.clear();
  // Gives the reserved room back, unless destructors have queued something new in the meantime.
  if (s.deadComponents.empty()) s.deadComponents.swap(components);
  if (s.deadObjects.empty()) s.deadObjects.swap(objects);
}

// ---- scenes ---------------------------------------------------------------------------

void SceneRuntime::RegisterBuilder(std::string name, std::function<void()> builder) {
  S().builders[std::move(name)] = std::move(builder);
}
bool SceneRuntime::HasBuilder(std::string_view name) { return S().builders.find(name) != S().builders.end(); }
void SceneRuntime::ClearBuilders() { S().builders.clear(); }
Scene& SceneRuntime::Active() { return *S().active; }
Scene& SceneRuntime::Kept() { return *S().kept; }
bool SceneRuntime::LoadPending() { return S().load.pending; }
const std::vector<Component*>& SceneRuntime::Registry() { return S().registry; }

// The newest request wins and the one it replaces is marked cancelled. Asked for during frame 10,
// a plain load is due at the end of frame 10 and an asynchronous one at the end of 11; asked for
// between frames 10 and 11, either is due at the end of 11.
void SceneRuntime::RequestLoad(std::string name, std::shared_ptr<AsyncSceneLoad> async) {
  State& s = S();
  if (s.load.pending) {
    log::Warn("LoadScene(\"" + name + "\") replaces the pending load of \"" + s.load.name + "\"");
    if (s.load.async) s.load.async->cancelled_ = true;
  }
  // Between frames a load happens at once, unless it is asked for by a callback or during a
  // build or another load: then it waits for the end of the next frame, so that nothing is
  // freed under a running callback.
  const bool now = !async && !s.inFrame && !s.loading && s.callDepth == 0 && s.buildDepth == 0;
  s.load.pending = true;
  s.load.name = std::move(name);
  s.load.async = std::move(async);
  // A load in a frame happens at its end; an asynchronous one a frame later. Between frames
  // an asynchronous load completes at the end of the next frame.
  s.load.notBefore = s.inFrame ? Time::frameStamp() + (s.load.async ? 1 : 0) : NextFrameNumber();
  if (now) {
    // Frees what was destroyed since the last frame, as EndOfFrame does before its load.
    Collect();
    PendingLoad load = std::move(s.load);
    s.load = PendingLoad{};
    Load(load.name);
  }
}

void SceneRuntime::Load(const std::string& name) {
  State& s = S();
  // Checked when asked for too; a registry cleared in between must not leave an empty scene.
  const auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    log::Error("Loading the scene \"" + name + "\": no scene of that name is registered; staying in \"" +
               s.active->name() + "\"");
    return;
  }
  const std::function<void()> builder = it->second;  // a builder may register scenes
  s.loading = true;
  struct Done {
    ~Done() { S().loading = false; }
  } done;
  for (int round = 0; round < kMaxClearRounds && s.active->rootCount() > 0; ++round) {
    // Walks a copy of the root list, because OnDestroy may add roots; those are met in the next
    // round. Collect has to follow, as destroyed roots count in rootCount() until they are freed.
    for (GameObject* root : s.active->GetRootGameObjects()) DestroyObject(*root);
    Collect();
  }
  s.active = std::make_unique<Scene>(name);
  ++SceneChangeCount();
  // Declared after done and so closed before it: the new scene wakes while loading is still set,
  // and a load asked for by an Awake waits. If the builder throws, what it had already made stays
  // and wakes.
  BuildScope scope;
  try {
    builder();
  } catch (const std::exception& e) {
    log::Error("Building the scene \"" + name + "\" failed: " + e.what());
  }
}

void SceneRuntime::UnloadAll() {
  State& s = S();
  s.load = PendingLoad{};
  // Both scenes are cleared in the same rounds, since an OnDestroy in one may create objects in
  // the other.
  for (int round = 0; round < kMaxClearRounds && (s.active->rootCount() + s.kept->rootCount()) > 0; ++round) {
    for (GameObject* root : s.active->GetRootGameObjects()) DestroyObject(*root);
    for (GameObject* root : s.kept->GetRootGameObjects()) DestroyObject(*root);
    Collect();
  }
  s.active = std::make_unique<Scene>("");
  ++SceneChangeCount();
  // These hold raw pointers, which must not outlast the objects freed above.
  s.startQueue.clear();
  s.wakeList.clear();
}

}  // namespace engine
