#pragma once
// The 2D physics world as the game sees it: gravity, queries and layer rules.
//
// One world serves the whole process; bodies belong to their components and leave with
// them (a scene load takes every body of the old scene). The main loop steps it at
// Time::fixedDeltaTime with 8 velocity and 3 position iterations. Queries first bring
// bodies up to date with transforms written since the last step.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/system/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null: nothing was hit
  Vec2 point{};
  Vec2 normal{};
  float distance = 0.0f;
  float fraction = 0.0f;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);  // not finite: logged, ignored

  // Every collider whose shape overlaps the circle (triggers included), in the order the
  // colliders were made; layerMask bit i admits layer i. A negative or non-finite radius or
  // centre gives nothing (logged).
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
  // The same into `results` (cleared first), which keeps its memory between calls; returns the count.
  static int OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results,
                                   std::uint32_t layerMask = kAllLayers);
  // The nearest collider along the ray, triggers included; a shape the ray starts inside is
  // not hit.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                              std::uint32_t layerMask = kAllLayers);

  // PhysicsLayers::IgnoreLayerCollision, where the game expects to find it.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  // Bring bodies up to date with their transforms now (steps and queries do this themselves).
  static void SyncTransforms();
  // One step of the world alone, without FixedUpdate (tools, benchmarks).
  static void Simulate(float dt);
};

}  // namespace engine
