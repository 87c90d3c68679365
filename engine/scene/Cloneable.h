#pragma once
// class Ball : public engine::Cloneable<Ball> { ... };
// class Hud : public engine::Cloneable<Hud, MessageSystemBehaviour> { ... };
// Gives a component its CloneComponent through its copy constructor, so a member that must
// not be shared (a physics body, an open handle) shows up as a compile error or a copy
// constructor you write on purpose.
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
