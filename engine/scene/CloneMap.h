#pragma once
// Original -> copy, for one Instantiate. Components use it in RemapReferences:
//   void RemapReferences(const engine::CloneMap& map) override {
//     map.Remap(hpBar_); map.Remap(target_); map.RemapAll(items_);
//   }
// A pointer to something outside the copied hierarchy (or null) is left as it is.
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class CloneMap {
 public:
  template <class T>
  T* Map(T* original) const;
  template <class T>
  void Remap(T*& ref) const {
    ref = Map(ref);
  }
  template <class T>
  void RemapAll(std::vector<T*>& refs) const {
    for (T*& ref : refs) Remap(ref);
  }

  void Add(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
  void Add(const Component& original, Component& copy) { components_[dynamic_cast<const void*>(&original)] = &copy; }
  bool Contains(const GameObject& original) const { return objects_.count(&original) != 0; }

 private:
  GameObject* FindObject(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
  }
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const void*, Component*> components_;  // keyed by most-derived address
};

template <class T>
T* CloneMap::Map(T* original) const {
  if (original == nullptr) return nullptr;
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Plain, GameObject>) {
    GameObject* copy = FindObject(original);
    return copy ? copy : original;
  } else if constexpr (std::is_same_v<Plain, Transform>) {
    GameObject* copy = FindObject(&original->gameObject());
    return copy ? &copy->transform() : original;
  } else {
    static_assert(std::is_polymorphic_v<Plain>, "CloneMap maps GameObject, Transform and components");
    auto it = components_.find(dynamic_cast<const void*>(original));
    if (it == components_.end()) return original;
    T* copy = dynamic_cast<T*>(it->second);
    return copy ? copy : original;
  }
}

}  // namespace engine
