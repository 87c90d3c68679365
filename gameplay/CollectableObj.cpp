/*
 * Moves a pickup through its two states, driven by the ball's position events rather than a frame
 * update. While waiting, each event tests the reach; once collected, each event brings it a step
 * closer until it is destroyed.
 */
#include "gameplay/CollectableObj.h"

#include <algorithm>

#include "core/EventHandler.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "gameplay/Ball.h"

using engine::Vec2;

void CollectableObj::Awake() {
  OriginScale = transform().localScale();
  RegisterEvent(MessageSystemEvents::Ball::UpdatePosition, EventHandler::Of<&CollectableObj::CheckBallPosition>(this));
}

void CollectableObj::RemapReferences(const engine::CloneMap& /*map*/) {
  // The copied action would collect for the original; the copy's pickup sets its own.
  OnOnArriveAction = nullptr;
}

void CollectableObj::CheckBallPosition(Ball* ball) {
  if (ball == nullptr) return;
  const Vec2 b = ball->transform().position();
  const Vec2 p = transform().position();
  if (IsFollowing) {
    FlyTowards(b, p);
  } else if (InReach(b, p)) {
    Collect();
  }
}

bool CollectableObj::InReach(Vec2 ball, Vec2 pickup) const {
  if (Type == CollectType::Range) return Vec2::Distance(ball, pickup) <= Range;
  return ball.y >= pickup.y;  // wherever it is sideways
}

void CollectableObj::Collect() {
  // From here on CheckBallPosition only flies the pickup, so the action runs once.
  IsFollowing = true;
  if (OnOnArriveAction) OnOnArriveAction();
}

void CollectableObj::FlyTowards(Vec2 ball, Vec2 pickup) {
  const float step = MoveSpeed * engine::Time::deltaTime();
  const float d = Vec2::Distance(pickup, ball);
  // A step that would reach or pass the ball ends the flight, which also keeps a zero distance out
  // of Normalized.
  if (step >= d) {
    engine::Destroy(gameObject());
    return;
  }
  transform().SetPosition(pickup + (ball - pickup).Normalized() * step);
  transform().SetLocalScale(OriginScale * std::min(d, 1.0f));
}
