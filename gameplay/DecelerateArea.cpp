/*
 * Slows a free, rising ball once on entry to the zone, then announces it on the event bus.
 */
#include "gameplay/DecelerateArea.h"

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/Ball.h"
#include "gameplay/BallContact.h"

bool DecelerateArea::CanEffect(const Ball& ball) const {
  return !ball.Connected() && ball.BallRigidbody != nullptr && ball.BallRigidbody->velocity().y > 0.0f;
}

void DecelerateArea::OnTriggerEnter2D(engine::Collider2D& other) {
  Ball* ball = BallContact::BallOf(other);
  if (ball == nullptr || !CanEffect(*ball)) return;
  const engine::Vec2 v = ball->BallRigidbody->velocity();
  // Scaling the length keeps the direction: (3, 4) has length 5, becomes 2.5 long and ends as
  // (1.5, 2).
  ball->BallRigidbody->SetVelocity(v.Normalized() * (v.Length() * SpeedFactor));
  EventManager::instance().notify(MessageSystemEvents::Ball::OnDecelerate);
}
