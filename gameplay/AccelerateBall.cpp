/*
 * Spends the orb on a touch and restores it on the reset event. UseUp saves the scale, switches
 * the trigger off and starts the shrink; ComeBack undoes those three steps. Both sides go by
 * used_, so a second touch or a reset of an unused orb does nothing.
 */
#include "gameplay/AccelerateBall.h"

#include "core/MessageSystemEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/CloneMap.h"
#include "engine/tween/Tween.h"
#include "gameplay/Ball.h"
#include "gameplay/BallContact.h"

void AccelerateBall::Awake() {
  RegisterEvent(MessageSystemEvents::Game::ResetCamera, EventHandler::Of<&AccelerateBall::ComeBack>(this));
  if (ColliderRef == nullptr) ColliderRef = GetComponent<engine::Collider2D>();
}

void AccelerateBall::ComeBack() {
  if (!used_) return;
  used_ = false;
  // Stop the shrink first: a tween still running would go on writing the scale after it is
  // restored.
  engine::Tween::KillAll(gameObject());
  transform().SetLocalScale(scale_);
  if (ColliderRef != nullptr) ColliderRef->SetEnabled(true);
}

void AccelerateBall::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

bool AccelerateBall::CanEffect(const Ball& ball) const { return !ball.IsPerfecting; }

void AccelerateBall::OnTriggerEnter2D(engine::Collider2D& other) {
  Ball* ball = BallContact::BallOf(other);
  if (ball == nullptr || used_) return;
  UseUp();
  if (!CanEffect(*ball)) return;
  AcceleratePush::Catch(*ball, true);
  StartRoutine(AcceleratePush::FireAfterHold(ball));
}

void AccelerateBall::UseUp() {
  used_ = true;
  scale_ = transform().localScale();
  if (ColliderRef != nullptr) ColliderRef->SetEnabled(false);
  engine::Tween::Scale(transform(), {0.0f, 0.0f}, ShrinkSeconds);
}
