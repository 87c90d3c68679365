/*
 * Passes the ball's contacts on to the boss: first touch and stay both go through Hit, which drops
 * contacts without a ball or when no boss is linked.
 */
#include "gameplay/BossCollision.h"

#include "engine/scene/CloneMap.h"
#include "gameplay/BallContact.h"
#include "gameplay/Boss.h"

void BossCollision::OnCollisionEnter2D(const engine::Collision2D& collision) { Hit(collision); }

void BossCollision::OnCollisionStay2D(const engine::Collision2D& collision) { Hit(collision); }

void BossCollision::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void BossCollision::Hit(const engine::Collision2D& collision) {
  if (BossRef == nullptr || BallContact::BallOf(collision) == nullptr) return;
  BossRef->HitByBall();
}
