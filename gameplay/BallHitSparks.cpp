#include "gameplay/BallHitSparks.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "gameplay/Obstacle.h"

using engine::Vec2;

namespace {

// The middle of the contact points (a box against the ball's circle touches at one).
Vec2 ContactPoint(const engine::Collision2D& collision) {
  Vec2 sum;
  for (const engine::ContactPoint2D& contact : collision.contacts()) sum = sum + contact.point;
  return sum / static_cast<float>(collision.contactCount());
}

}  // namespace

void BallHitSparks::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void BallHitSparks::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.contactCount() == 0 || collision.gameObject().GetComponent<Obstacle>() == nullptr) return;
  // The normal points from the block out towards the ball; the other's velocity minus the
  // ball's, along it, is how fast the ball came in.
  const Vec2 normal = collision.GetContact(0).normal;
  const float strikeSpeed = Vec2::Dot(collision.relativeVelocity(), normal);
  const float now = engine::Time::time();
  if (strikeSpeed < MinStrikeSpeed || now - lastStrike_ < CooldownSeconds) return;
  lastStrike_ = now;
  Shoot(ContactPoint(collision), normal);
}

void BallHitSparks::Shoot(Vec2 point, Vec2 normal) {
  if (Sparks != nullptr) {
    Sparks->transform().SetPosition(point);
    Sparks->settings().direction = std::atan2(normal.y, normal.x) * engine::kRadToDeg;
    Sparks->Emit(SparksPerStrike);
  }
  if (Flash != nullptr) {
    Flash->transform().SetPosition(point);
    Flash->Emit(1);
  }
}
