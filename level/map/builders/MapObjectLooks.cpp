/*
 * Holds the default values of the looks that are set in code: a one-shot burst of sparks for a
 * boss hit.
 */
#include "level/map/builders/MapObjectLooks.h"

MapObjectLooks::MapObjectLooks() = default;

engine::ParticleSettings MapObjectLooks::BossLooks::DefaultHitSparks() {
  engine::ParticleSettings sparks;
  sparks.duration = 0.5f;
  sparks.looping = false;
  sparks.playOnAwake = true;  // a copy plays as it is shown
  // The whole burst leaves at once and the rate of 0 adds none later. hitSparkCount, which caps
  // the particles, is also 18, so raise both together.
  sparks.burst = 18;
  sparks.rate = 0.0f;
  sparks.lifetime = {0.3f, 0.5f};
  sparks.speed = {2.0f, 4.0f};
  sparks.direction = -90.0f;  // mostly down, back at the ball that struck
  sparks.spread = 220.0f;
  sparks.gravity = {0.0f, -6.0f};
  sparks.startSize = 0.14f;
  sparks.endSize = 0.02f;
  sparks.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
  sparks.endColor = {1.0f, 0.82f, 0.25f, 0.0f};
  sparks.softness = 0.4f;
  sparks.space = engine::ParticleSpace::World;
  // Copies clear themselves away when they finish, so hits do not pile up objects.
  sparks.stopAction = engine::ParticleStopAction::Destroy;
  return sparks;
}
