#pragma once
// One contact change as Box2D reported it, kept until it can be delivered outside Box2D.
// Holds collider pointers only (never fixtures or contacts, which die with their bodies).
#include <array>
#include <cstdint>

#include "engine/system/Math.h"

namespace engine {

class Collider2D;

struct ContactEvent {
  enum class Kind : std::uint8_t { None, TriggerEnter, TriggerExit, CollisionEnter, CollisionExit, CollisionStay };
  Kind kind = Kind::None;  // None: cancelled or forgotten
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  Vec2 velocityA{};  // the bodies' velocities when the contact was reported: before Box2D solved it
  Vec2 velocityB{};
  Vec2 normal{};  // from a towards b
  int pointCount = 0;
  std::array<Vec2, 2> points{};
  std::array<float, 2> separations{};

  bool Involves(const Collider2D* c) const { return a == c || b == c; }
  bool SamePair(const ContactEvent& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
  bool IsExit() const { return kind == Kind::TriggerExit || kind == Kind::CollisionExit; }
};

}  // namespace engine
