#pragma once
// A scene object: name, tag, layer, active flags, a Transform and a hierarchy of children,
// and the components that give it behaviour.
//
// Objects are made with Create (live) or CreateTemplate (inert: nothing in a template wakes,
// is updated, found or has a body; Instantiate copies it into a live object). A root object
// belongs to the active scene unless kept with KeepAcrossLoads; children belong to their
// parent. Objects are never deleted by callers: Destroy does it at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  // parent null: a root of the active scene.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  static GameObject& CreateTemplate(std::string name, Transform* parent = nullptr);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Counts the layer changes of every object in the process, so that whoever keeps copies of
  // layers (the physics filters) looks again only after one.
  static std::uint64_t layerChanges();
  // Counts the changes that can alter what Find, FindWithTag and a path search answer (objects
  // made, freed, moved, renamed, retagged, (de)activated, destroyed; components enabled or
  // disabled), so that a caller may keep an answer while the count stays.
  static std::uint64_t sceneChanges();

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool isTemplate() const { return inert_; }       // this object or an ancestor is a template
  bool isDestroyed() const { return destroyed_; }  // Destroy was called (freed at frame end)
  bool isKept() const;                             // its root survives scene loads

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  GameObject& root();
  // Children in creation order. Destroyed children stay listed (flagged) until the frame ends.
  std::size_t childCount() const { return children_.size(); }
  GameObject& GetChild(std::size_t index) const { return *children_[index]; }
  // A child by name, or a descendant by path "a/b/c"; destroyed objects are skipped.
  GameObject* FindChild(std::string_view nameOrPath) const;
  // The path from the root, "Canvas/Panel/Button", for messages.
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  std::size_t componentCount() const { return components_.size(); }
  Component& GetComponentAt(std::size_t index) const { return *components_[index]; }

  // Active, live objects of the loaded scene and the kept objects, in hierarchy order.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class SceneRuntime;
  friend class Transform;
  GameObject(std::string name, bool inert);

  Component& Attach(std::unique_ptr<Component> component);
  void ForEachLive(const auto& fn) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool inert_ = false;
  bool templateRoot_ = false;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;  // roots only
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A live copy of a template (or of a live object) with all its components, under parent
// (null: a root of the active scene). References inside the copied hierarchy are redirected
// to the copy; then the copy wakes (Awake, OnEnable) depth-first.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, returning the copy of `component` (which must be on `original`'s hierarchy).
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr);

// OnDisable and OnDestroy now, for the whole subtree; its routines and tweens end now without
// callbacks; it leaves every search; the memory is freed at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Identical to Destroy (nothing is ever freed inside a callback).
inline void DestroyImmediate(GameObject& object) { Destroy(object); }
inline void DestroyImmediate(Component& component) { Destroy(component); }
// The object's root survives scene loads from now on.
void KeepAcrossLoads(GameObject& object);

// The first live component of type T in creation order (active objects unless asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// Every live (not template, not destroyed) component in creation order, null slots skipped.
// For FindObjectsOfType and engine systems; valid until the next end of frame.
const std::vector<Component*>& LiveComponents();

// ---- templates ------------------------------------------------------------------------

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return found;
  found = GetComponents<T>();
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T& Instantiate(const T& component, Transform* parent) {
  const GameObject& original = component.gameObject();
  GameObject& copy = Instantiate(original, parent);
  for (std::size_t i = 0; i < original.componentCount(); ++i) {
    if (&original.GetComponentAt(i) == &component) return static_cast<T&>(copy.GetComponentAt(i));
  }
  return *copy.GetComponent<T>();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (Component* c : LiveComponents()) {
    if (c == nullptr || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (Component* c : LiveComponents()) {
    if (c == nullptr || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
    if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
  }
  return found;
}

inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
