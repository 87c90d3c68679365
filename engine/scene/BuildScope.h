#pragma once
// While a BuildScope lives, components added and objects activated do not wake; when the
// outermost scope ends, all of them wake (Awake, then OnEnable) depth-first in creation order.
// Scene builders and Instantiate run inside one. Use it to create and wire objects in code:
//   { engine::BuildScope build; auto& a = GameObject::Create("A"); ...wire... }  // wakes here
// Outside any scope a component added to an active object wakes inside AddComponent.
namespace engine {

class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
