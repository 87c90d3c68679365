#pragma once
// The solid part of a boss: every contact of the ball with it, first touch and every step it
// stays, is a hit for the boss to count (the boss keeps the spacing).
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class Collision2D;
}  // namespace engine
class Boss;

class BossCollision : public engine::Cloneable<BossCollision> {
 public:
  Boss* BossRef = nullptr;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Hit(const engine::Collision2D& collision);

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&BossCollision::BossRef);
};
