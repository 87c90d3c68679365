/*
 * Static front for the one PhysicsWorld, holding no state itself; layer rules go to PhysicsLayers
 * instead.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics2D::gravity() { return PhysicsWorld::Instance().gravity(); }
void Physics2D::SetGravity(Vec2 gravity) { PhysicsWorld::Instance().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) {
  std::vector<Collider2D*> results;
  PhysicsWorld::Instance().OverlapCircle(center, radius, layerMask, results);
  return results;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results,
                                     std::uint32_t layerMask) {
  // The count returned is the vector's size, not the number added, so it relies on OverlapCircle
  // clearing old results.
  PhysicsWorld::Instance().OverlapCircle(center, radius, layerMask, results);
  return static_cast<int>(results.size());
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  return PhysicsWorld::Instance().Raycast(origin, direction, distance, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsLayers::IgnoreLayerCollision(layerA, layerB, ignore);
}

void Physics2D::SyncTransforms() { PhysicsWorld::Instance().Sync(); }

// Runs the whole before, step and after sequence, in that order, so callers add no such calls of
// their own.
void Physics2D::Simulate(float dt) {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.BeforeFixedStep();
  world.Step(dt);
  world.AfterFixedStep();
}

}  // namespace engine
