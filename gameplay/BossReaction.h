#pragma once
// How a boss shows what the ball does to it: on every counted hit its body blinks white, is
// knocked up and wobbles back and its face winces for a moment; it cracks as its points go
// (the first crack at two thirds, the second at one third). When it is beaten it breaks:
// everything drawn of it is hidden at once and a burst of its pieces is left where it stood,
// so that nothing of it flies up over the HUD while the boss object makes its flight and is
// removed. The break publishes "Sound.PlayBossBreakSound" (a hit's own sound comes with
// "Game.BallHitBoss").
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class SlicedSprite;

class BossReaction : public engine::Cloneable<BossReaction> {
 public:
  // Fields, set by the builder.
  float FlashSeconds = 0.12f;
  float FlashAlpha = 0.85f;
  float WinceSeconds = 0.4f;
  float KnockHeight = 0.07f;  // world units, the first swing of the wobble
  float KnockSeconds = 0.25f;
  SlicedSprite* Flash = nullptr;  // the body's white silhouette, clear between hits
  engine::SpriteRenderer* Face = nullptr;
  engine::Sprite FaceSprite;
  engine::Sprite WinceSprite;
  engine::GameObject* FirstCrack = nullptr;
  engine::GameObject* SecondCrack = nullptr;
  engine::GameObject* Drawn = nullptr;  // everything of the boss the player sees, but the burst
  engine::GameObject* Burst = nullptr;  // inactive; copied beside the boss when it breaks

  // After a counted hit, with the points left.
  void Hit(int hpLeft, int totalHp);
  void Break();

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
  unsigned PerFrameWork() const override { return kUpdate; }

 private:
  void SetFlash(float alpha);
  void Knock(float dt);

  float flashLeft_ = 0.0f;
  float winceLeft_ = 0.0f;
  float knockLeft_ = 0.0f;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&BossReaction::Flash, &BossReaction::Face, &BossReaction::FirstCrack,
                         &BossReaction::SecondCrack, &BossReaction::Drawn, &BossReaction::Burst);
};
