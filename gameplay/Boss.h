#pragma once
// A block with hit points across the ball's way. Every touch of the ball on its solid part
// (BossCollision) takes a point, at most one per HitTimeSpace of wall-clock time, so slow
// motion does not stretch the spacing. At zero it flies off upwards, vanishes and shows the
// lane it was hiding. Its Reaction shows every hit and the break (BossReaction).
#include <cstdint>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

class BossReaction;

class Boss : public engine::Cloneable<Boss> {
 public:
  static constexpr std::int64_t HitTimeSpace = 500;  // milliseconds of wall-clock time
  static constexpr float FlyOffHeight = 8.0f;
  static constexpr float FlyOffSeconds = 0.75f;
  // Just after the flight, so the last frame of the tween is seen.
  static constexpr float RemoveAfterSeconds = 0.76f;

  // Fields, set in the template unless noted.
  int TotalHp = 1;
  int CurrentHp = 0;
  engine::Transform* HpProgressRefs = nullptr;  // the bar: its x scale shows the points left
  engine::TextMesh* HpText = nullptr;
  float HpProgressFull = 1.0f;                // the bar's x scale at full health, read when it starts
  engine::GameObject* HitEffect = nullptr;    // copied beside itself on every hit
  engine::GameObject* AcceLineRef = nullptr;  // hidden while the boss lives
  BossReaction* Reaction = nullptr;           // the blink, wince, cracks and break it shows; may be empty
  std::int64_t LastHitTime = 0;               // ms since 1970 UTC of the last hit that passed the spacing
  bool DidBossFail = false;                   // beaten

  // Called by BossCollision on the first contact and every physics step of a contact.
  void HitByBall();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Refresh();
  void Beaten();
  void PlayHitEffect();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&Boss::HpProgressRefs, &Boss::HpText, &Boss::HitEffect, &Boss::AcceLineRef, &Boss::Reaction);
};
