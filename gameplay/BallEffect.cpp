/*
 * Turns ball events into visuals through the handlers that Awake registers. Two flags carry state
 * between events: IsFiringRay pairs the start and stop of the ray, and PowerMaskShowing keeps it
 * to one mask watch at a time. A boost sets the second flag and starts the watch; then either the
 * watch or the next touch of a speed thing hides the mask and clears the flag. Scene references
 * are checked before use, so a part left out is skipped.
 */
#include "gameplay/BallEffect.h"

#include "core/EventHandler.h"
#include "core/MessageSystemEvents.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"

using Events = MessageSystemEvents;

void BallEffect::Awake() {
  RegisterEvent(Events::Ball::RegisterBall, EventHandler::Of<&BallEffect::RegisterBall>(this));
  RegisterEvent(Events::Ball::InitSkin, EventHandler::Of<&BallEffect::InitSkin>(this));
  RegisterEvent(Events::Ball::UpdatePosition, EventHandler::Of<&BallEffect::UpdatePosition>(this));
  RegisterEvent(Events::BallEffect::StartFireRay, EventHandler::Of<&BallEffect::StartFireRay>(this));
  RegisterEvent(Events::BallEffect::StopFireRay, EventHandler::Of<&BallEffect::StopFireRay>(this));
  RegisterEvent(Events::Ball::OnAccelerate, EventHandler::Of<&BallEffect::OnAccelerate>(this));
  RegisterEvent(Events::Ball::OnTouchAcceThing, EventHandler::Of<&BallEffect::OnTouchAcceThing>(this));
}

void BallEffect::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void BallEffect::RegisterBall(Ball* ball) { BallRef = ball; }

void BallEffect::InitSkin() {
  if (PowerStorm != nullptr) PowerStorm->transform().SetLocalScale(StormScale);
}

// The ball sent with the event wins over the registered one. With a skin offset of 0.2, a ball at
// (1, 3) puts the effects at (1, 3.2).
void BallEffect::UpdatePosition(Ball* published) {
  const Ball* ball = published != nullptr ? published : BallRef;
  if (ball == nullptr) return;
  const float raise = ball->BallSkinRef ? ball->BallSkinRef->BallEffectOffsetY : 0.0f;
  transform().SetPosition(ball->transform().position() + engine::Vec2{0.0f, raise});
}

void BallEffect::StartFireRay(float width) {
  if (FireRayAnic != nullptr) {
    // The width goes on the parent because the fire clips animate the ray's own scale and would
    // overwrite it.
    if (engine::Transform* holder = FireRayAnic->transform().parent()) {
      holder->SetLocalScale({width, holder->localScale().y});
    }
    FireRayAnic->SetTrigger("StartFire");
  }
  IsFiringRay = true;
  if (PowerStorm != nullptr) PowerStorm->SetActive(true);
}

void BallEffect::StopFireRay() {
  // With no ray burning, the fade-out clip would flash it, since that clip starts at full alpha.
  if (!IsFiringRay) return;
  if (FireRayAnic != nullptr) FireRayAnic->SetTrigger("StopFire");
  IsFiringRay = false;
  if (PowerStorm != nullptr) PowerStorm->SetActive(false);
}

void BallEffect::OnAccelerate() {
  PlayFireWave();
  EventManager::instance().notify(Events::Sound::PlayAcceSound);
  // A boost while the mask is up still gets its wave and sound, but the running watch stays in
  // charge.
  if (PowerMaskShowing) return;
  SetMaskTrigger("Show");
  PowerMaskShowing = true;
  CurrentAutoStopPowerMaskEnumerator = StartRoutine(AutoStopPowerMask());
}

void BallEffect::OnTouchAcceThing() {
  if (!PowerMaskShowing) return;
  // A new push is coming and will show the mask again with a watch of its own.
  StopRoutine(CurrentAutoStopPowerMaskEnumerator);
  SetMaskTrigger("Hide");
  PowerMaskShowing = false;
}

void BallEffect::PlayFireWave() {
  if (FireWave == nullptr) return;
  const engine::Vec2 at = FireWave->transform().position();
  engine::ParticleSystem& wave = engine::Instantiate(*FireWave);
  wave.transform().SetPosition(at);
  wave.Play();
}

void BallEffect::SetMaskTrigger(const char* trigger) {
  if (PowerMask == nullptr) return;
  if (engine::Animator* animator = PowerMask->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

engine::Routine BallEffect::AutoStopPowerMask() {
  for (;;) {
    co_await engine::NextFrame();
    // A missing ball or body counts as spent, so the loop also ends when there is no speed to
    // read.
    const bool spent =
        BallRef == nullptr || BallRef->BallRigidbody == nullptr || BallRef->BallRigidbody->velocity().y <= MaskUpSpeed;
    if (spent) break;
  }
  SetMaskTrigger("Hide");
  PowerMaskShowing = false;
}
