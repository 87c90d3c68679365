#pragma once
// class Ball : public engine::Cloneable<Ball> { ... };
// class Hud : public engine::Cloneable<Hud, MessageSystemBehaviour> { ... };
// Gives a component its CloneComponent through its copy constructor, so a member that must
// not be shared (a physics body, an open handle) shows up as a compile error or a copy
// constructor you write on purpose. It also tells the frame which of FixedUpdate, Update and
// LateUpdate the class (or a base between it and Component) overrides: a member pointer to one
// it does not override still has Component's type.
#include <memory>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned PerFrameWork() const override {
    using Plain = void (Component::*)();
    return (std::is_same_v<decltype(&Derived::FixedUpdate), Plain> ? 0u : Component::kFixedUpdate) |
           (std::is_same_v<decltype(&Derived::Update), Plain> ? 0u : Component::kUpdate) |
           (std::is_same_v<decltype(&Derived::LateUpdate), Plain> ? 0u : Component::kLateUpdate);
  }
};

}  // namespace engine
