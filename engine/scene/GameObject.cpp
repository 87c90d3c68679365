/*
 * Names, activates, creates and looks up scene objects, handing whatever touches the loaded scenes
 * to SceneRuntime. Lookups rest on two walks: SearchLoaded visits whole trees from their roots and
 * skips inactive or destroyed subtrees, while FindByPath descends from one object by child names
 * and skips only destroyed ones. Setters that can change a lookup's answer raise a shared counter,
 * which callers compare to learn whether a remembered result still holds; layers have a counter of
 * their own.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

// Splits "a/b/c" at its first slash.
std::pair<std::string_view, std::string_view> FirstStep(std::string_view path) {
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// Backtracks over siblings of the same name: for "a/b" with two children "a", of which only the
// second holds "b", the first recursion returns null and the loop goes on to the second.
GameObject* FindByPath(const GameObject& from, std::string_view path) {
  const auto [head, rest] = FirstStep(path);
  for (std::size_t i = 0; i < from.childCount(); ++i) {
    GameObject& child = from.GetChild(i);
    if (child.isDestroyed() || child.name() != head) continue;
    if (rest.empty()) return &child;
    if (GameObject* found = FindByPath(child, rest)) return found;
  }
  return nullptr;
}

bool Findable(const GameObject& o) { return o.activeInHierarchy() && !o.isDestroyed(); }

template <class Fn>
bool AnyInTree(GameObject& o, const Fn& fn) {
  // Leaving here prunes the whole subtree, which loses nothing: no object below an inactive one is
  // active in the hierarchy.
  if (!Findable(o)) return false;
  if (fn(o)) return true;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (AnyInTree(o.GetChild(i), fn)) return true;
  }
  return false;
}

// Stops at the first object for which fn returns true; scene first, then the kept objects.
template <class Fn>
void SearchLoaded(const Fn& fn) {
  for (Scene* scene : {&SceneRuntime::Active(), &SceneRuntime::Kept()}) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (AnyInTree(*root, fn)) return;
    }
  }
}

std::uint64_t layerChangeCount = 0;

}  // namespace

// Outside the unnamed namespace and returned by reference, so that other source files can raise it
// too.
std::uint64_t& SceneChangeCount() {
  static std::uint64_t count = 0;
  return count;
}

std::uint64_t GameObject::sceneChanges() { return SceneChangeCount(); }

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  ++SceneChangeCount();
}

void GameObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  ++SceneChangeCount();
}

GameObject::GameObject(std::string name, bool inert) : name_(std::move(name)), inert_(inert) {}

void GameObject::SetLayer(int layer) {
  // An unchanged layer is not counted, so holders of copied layers do not refresh for nothing.
  if (layer == layer_) return;
  layer_ = layer;
  ++layerChangeCount;
}

std::uint64_t GameObject::layerChanges() { return layerChangeCount; }

GameObject::~GameObject() {
  // Children and components go with the object; the runtime has unregistered them already.
  children_.clear();
  // Without these explicit calls the members would go in reverse declaration order, components_
  // before children_.
  components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return SceneRuntime::NewObject(std::move(name), parent ? &parent->gameObject() : nullptr, false);
}

GameObject& GameObject::CreateTemplate(std::string name, Transform* parent) {
  return SceneRuntime::NewObject(std::move(name), parent ? &parent->gameObject() : nullptr, true);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++SceneChangeCount();
  SceneRuntime::RefreshActive(*this);
}

// Only roots carry scene_, so the climb to the root comes first.
bool GameObject::isKept() const {
  const GameObject* r = this;
  while (r->parent_ != nullptr) r = r->parent_;
  return r->scene_ == &SceneRuntime::Kept();
}

GameObject& GameObject::root() {
  GameObject* r = this;
  while (r->parent_ != nullptr) r = r->parent_;
  return *r;
}

GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  return FindByPath(*this, nameOrPath);
}

std::string GameObject::Path() const {
  if (parent_ == nullptr) return name_;
  return parent_->Path() + "/" + name_;
}

// Owner and list entry are set before OnComponentAdded, because the component may wake inside that
// call and its Awake may use gameObject() or GetComponent. The reference stays valid even if Awake
// adds more components and the vector regrows, since the vector holds pointers.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  SceneRuntime::OnComponentAdded(c);
  return c;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  GameObject* found = nullptr;
  // Plain names, not a structured binding: clang before 16 cannot capture those in a lambda.
  const auto step = FirstStep(nameOrPath);
  const std::string_view head = step.first;
  const std::string_view rest = step.second;
  if (!rest.empty()) {
    // A path starts at a root.
    SearchLoaded([&](GameObject& o) {
      if (o.parent() != nullptr || o.name() != head) return false;
      GameObject* hit = FindByPath(o, rest);
      // FindByPath also returns inactive objects, so the target is tested here before it counts.
      if (hit == nullptr || !Findable(*hit)) return false;
      found = hit;
      return true;
    });
    return found;
  }
  SearchLoaded([&](GameObject& o) {
    if (o.name() != nameOrPath) return false;
    found = &o;
    return true;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  SearchLoaded([&](GameObject& o) {
    if (!o.CompareTag(tag)) return false;
    found = &o;
    return true;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  SearchLoaded([&](GameObject& o) {
    if (o.CompareTag(tag)) found.push_back(&o);
    // Never true, so the walk visits every findable object instead of stopping at a match.
    return false;
  });
  return found;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  return SceneRuntime::Copy(original, parent ? &parent->gameObject() : nullptr);
}

void Destroy(GameObject& object) { SceneRuntime::DestroyObject(object); }
void Destroy(Component& component) { SceneRuntime::DestroyComponent(component); }
void KeepAcrossLoads(GameObject& object) { SceneRuntime::Keep(object); }
const std::vector<Component*>& LiveComponents() { return SceneRuntime::Registry(); }

}  // namespace engine
