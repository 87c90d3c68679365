/*
 * Catches a ball that touches the trigger and starts the delayed push as this component's own
 * routine; a hooked ball passes through untouched.
 */
#include "gameplay/AccelerateArea.h"

#include "gameplay/Ball.h"
#include "gameplay/BallContact.h"

bool AccelerateArea::CanEffect(const Ball& ball) const { return !ball.Connected() && !ball.IsPerfecting; }

void AccelerateArea::OnTriggerEnter2D(engine::Collider2D& other) {
  Ball* ball = BallContact::BallOf(other);
  if (ball == nullptr || !CanEffect(*ball)) return;
  AcceleratePush::Catch(*ball, false);
  StartRoutine(AcceleratePush::FireAfterHold(ball));
}
