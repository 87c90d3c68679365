/*
 * Counts a boss's hit points and carries out its defeat. HitByBall thins out the contacts, takes a
 * point and tells the Reaction; Refresh then redraws text and bar and, at zero, calls Beaten.
 */
#include "gameplay/Boss.h"

#include <algorithm>
#include <string>

#include "core/CoroutineHelper.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "core/TimeUtil.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "gameplay/BossReaction.h"

void Boss::Start() {
  // Read before the first Refresh, which overwrites this same x scale.
  if (HpProgressRefs != nullptr) HpProgressFull = HpProgressRefs->localScale().x;
  if (TotalHp <= 0)
    Log::e("Boss " + gameObject().Path() + " has TotalHp " + std::to_string(TotalHp) + ": beaten at once");
  CurrentHp = TotalHp;
  Refresh();
  // A boss without points was already beaten in Refresh above, which showed this object; the check
  // keeps it shown.
  if (AcceLineRef != nullptr && !DidBossFail) AcceLineRef->SetActive(false);
}

void Boss::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void Boss::HitByBall() {
  const std::int64_t now = TimeUtil::getTimestamp();
  // A dropped contact leaves LastHitTime alone, so a resting ball still scores: of contacts at 0,
  // 200, 400 and 600 ms, the first and last count.
  if (now - LastHitTime < HitTimeSpace) return;
  LastHitTime = now;
  if (DidBossFail) return;
  CurrentHp -= 1;
  PlayHitEffect();
  // Comes before Refresh, so that on the last hit Break follows Hit and clears the timers it set.
  if (Reaction != nullptr) Reaction->Hit(CurrentHp, TotalHp);
  Refresh();
  EventManager::instance().notify(MessageSystemEvents::Game::BallHitBoss);
}

void Boss::Refresh() {
  if (HpText != nullptr) HpText->SetText("HP " + std::to_string(CurrentHp) + "/" + std::to_string(TotalHp));
  const float f = TotalHp > 0 ? static_cast<float>(CurrentHp) / static_cast<float>(TotalHp) : 0.0f;
  if (HpProgressRefs != nullptr) {
    const engine::Vec2 scale = HpProgressRefs->localScale();
    HpProgressRefs->SetLocalScale({std::max(f, 0.0f) * HpProgressFull, scale.y});
  }
  if (f <= 0.0f) Beaten();
}

void Boss::Beaten() {
  DidBossFail = true;
  const engine::Vec2 at = transform().position();
  engine::Tween::Move(transform(), {at.x, at.y + FlyOffHeight}, FlyOffSeconds);
  engine::GameObject* self = &gameObject();
  StartRoutine(CoroutineHelper::CoroutineDelay(RemoveAfterSeconds, [self] { engine::Destroy(*self); }));
  if (AcceLineRef != nullptr) AcceLineRef->SetActive(true);
  if (Reaction != nullptr) Reaction->Break();
}

void Boss::PlayHitEffect() {
  if (HitEffect == nullptr) return;
  engine::GameObject& copy = engine::Instantiate(*HitEffect, HitEffect->transform().parent());
  copy.SetActive(true);
}
