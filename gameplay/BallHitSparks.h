#pragma once
// Sparks where the ball strikes a block: a white flash and a spray of sparks from the contact
// point, thrown out along the contact's normal. One pair of emitters serves the whole level:
// each strike moves them to its point and shoots (pools sized in the scene, so play never
// allocates). A strike counts when the ball comes in at MinStrikeSpeed or faster, and at most
// once per CooldownSeconds of game time: a ball resting or rolling on a block touches it
// anew now and then, and must not fizz.
//
// On the ball's object, which receives its contacts.
#include <limits>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class CloneMap;
class Collision2D;
class ParticleSystem;
}  // namespace engine

class BallHitSparks : public engine::Cloneable<BallHitSparks> {
 public:
  // Set in the scene.
  engine::ParticleSystem* Sparks = nullptr;  // world space; its direction is set per strike
  engine::ParticleSystem* Flash = nullptr;   // one glint a strike; may be left out
  int SparksPerStrike = 12;
  float MinStrikeSpeed = 1.5f;  // units a second into the block
  float CooldownSeconds = 0.1f;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Shoot(engine::Vec2 point, engine::Vec2 normal);

  float lastStrike_ = -std::numeric_limits<float>::infinity();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&BallHitSparks::Sparks, &BallHitSparks::Flash);
};
