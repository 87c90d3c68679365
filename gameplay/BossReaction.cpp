/*
 * Plays a boss's response to hits with three countdowns, for flash, wince and knock. Hit starts
 * them and shows the first state at once, Update runs them down and restores the resting look, and
 * Break clears them and swaps the drawing for a burst.
 */
#include "gameplay/BossReaction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "gameplay/SlicedSprite.h"

void BossReaction::Hit(int hpLeft, int totalHp) {
  flashLeft_ = FlashSeconds;
  winceLeft_ = WinceSeconds;
  knockLeft_ = KnockSeconds;
  SetFlash(FlashAlpha);
  if (Face != nullptr && WinceSprite) Face->SetSprite(WinceSprite);
  // Thirds of the points, counted in whole hits: 3 of 5 left shows the first crack.
  if (FirstCrack != nullptr && 3 * hpLeft <= 2 * totalHp) FirstCrack->SetActive(true);
  // With 5 points this waits for the last one: 3 * 2 is over 5, 3 * 1 is not.
  if (SecondCrack != nullptr && 3 * hpLeft <= totalHp) SecondCrack->SetActive(true);
}

void BossReaction::Break() {
  if (Burst != nullptr) {
    engine::Transform* stage = transform().parent();
    // Placed under the boss's parent, not the boss, so the burst neither flies off nor is
    // destroyed with it.
    engine::GameObject& burst = engine::Instantiate(*Burst, stage);
    burst.transform().SetPosition(Burst->transform().position());
    burst.SetActive(true);
  }
  if (Drawn != nullptr) Drawn->SetActive(false);
  flashLeft_ = winceLeft_ = knockLeft_ = 0.0f;
  EventManager::instance().notify(MessageSystemEvents::Sound::PlayBossBreakSound);
}

void BossReaction::Update() {
  if (flashLeft_ <= 0.0f && winceLeft_ <= 0.0f && knockLeft_ <= 0.0f) return;
  // Unscaled time, so slow motion does not stretch the reaction.
  const float dt = engine::Time::unscaledDeltaTime();
  Knock(dt);
  if (flashLeft_ > 0.0f) {
    flashLeft_ = std::max(flashLeft_ - dt, 0.0f);
    SetFlash(FlashSeconds > 0.0f ? FlashAlpha * flashLeft_ / FlashSeconds : 0.0f);
  }
  if (winceLeft_ > 0.0f) {
    winceLeft_ -= dt;
    if (winceLeft_ <= 0.0f && Face != nullptr && FaceSprite) Face->SetSprite(FaceSprite);
  }
}

// Up, down and up again, dying away: a block struck from below, not a sway.
void BossReaction::Knock(float dt) {
  if (knockLeft_ <= 0.0f || Drawn == nullptr) return;
  knockLeft_ = std::max(knockLeft_ - dt, 0.0f);
  const float left = KnockSeconds > 0.0f ? knockLeft_ / KnockSeconds : 0.0f;
  // Three half waves under a falling factor: with KnockHeight 0.07 the offset is about 0.058 at a
  // sixth of the time, -0.035 at half and 0 at the end. Drawn must therefore rest at its local
  // origin.
  const float swing = std::sin((1.0f - left) * 3.0f * std::numbers::pi_v<float>);
  Drawn->transform().SetLocalPosition({0.0f, KnockHeight * left * swing});
}

void BossReaction::SetFlash(float alpha) {
  if (Flash != nullptr) Flash->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void BossReaction::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
