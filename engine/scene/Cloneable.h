#pragma once
// class Ball : public engine::Cloneable<Ball> { ... };
// class Hud : public engine::Cloneable<Hud, MessageSystemBehaviour> { ... };
// Gives a component its CloneComponent through its copy constructor, so a member that must
// not be shared (a physics body, an open handle) shows up as a compile error or a copy
// constructor you write on purpose. It also tells the frame which of FixedUpdate, Update and
// LateUpdate the class (or a base between it and Component) overrides: a member pointer to one
// it does not override still has Component's type.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  // The copy is made in zeroed memory, so the bytes no member sets (padding) read as zero and a
  // check of the copy's pointers sees no stale values.
  std::unique_ptr<Component> CloneComponent() const override {
    void* memory = ::operator new(sizeof(Derived));
    // Called through a volatile pointer: an optimiser may drop plain stores made just before a
    // constructor runs (gcc's lifetime dead-store elimination), and the zeros would be lost.
    static void* (*volatile const zero)(void*, int, std::size_t) = std::memset;
    zero(memory, 0, sizeof(Derived));
    try {
      return std::unique_ptr<Component>(new (memory) Derived(static_cast<const Derived&>(*this)));
    } catch (...) {
      ::operator delete(memory);
      throw;
    }
  }
  std::size_t ObjectSize() const override { return sizeof(Derived); }
  unsigned PerFrameWork() const override {
    using Plain = void (Component::*)();
    return (std::is_same_v<decltype(&Derived::FixedUpdate), Plain> ? 0u : Component::kFixedUpdate) |
           (std::is_same_v<decltype(&Derived::Update), Plain> ? 0u : Component::kUpdate) |
           (std::is_same_v<decltype(&Derived::LateUpdate), Plain> ? 0u : Component::kLateUpdate);
  }
};

}  // namespace engine
