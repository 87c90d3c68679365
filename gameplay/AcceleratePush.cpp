/*
 * Pushes the ball in two stages: Catch marks and slows it, and FireAfterHold waits before Fire
 * replaces its velocity. PreparingAcce stays set between the two.
 */
#include "gameplay/AcceleratePush.h"

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Seconds.h"
#include "gameplay/Ball.h"

using Events = MessageSystemEvents;

void AcceleratePush::Catch(Ball& ball, bool releaseHook) {
  ball.PreparingAcce = true;
  if (releaseHook && ball.Connected()) EventManager::instance().notify(Events::Ball::ReleaseConnectedTarget);
  EventManager::instance().notify(Events::Ball::OnTouchAcceThing);
  if (ball.BallRigidbody == nullptr) return;
  // Only the speed changes, not the direction: (0, -6) becomes (0, -3). This comes after the
  // hook's release, which can rescale the velocity itself.
  ball.BallRigidbody->SetVelocity(ball.BallRigidbody->velocity().Normalized() * HoldSpeed);
}

void AcceleratePush::Fire(Ball& ball) {
  ball.PreparingAcce = false;
  ball.transform().SetRotation(0.0f);
  if (ball.BallRigidbody != nullptr) {
    ball.BallRigidbody->SetAngularVelocity(0.0f);
    ball.BallRigidbody->SetVelocity({0.0f, MaxSpeed});
  }
  ball.BeAccelerated = true;
  EventManager::instance().notify(Events::Ball::OnAccelerate);
}

engine::Routine AcceleratePush::FireAfterHold(Ball* ball) {
  co_await engine::Seconds(HoldSeconds);
  if (ball != nullptr && !ball->isDestroyed()) Fire(*ball);
}
