#pragma once
// The HUD's scene references: what a level shows while it is played. The scene builder
// (scenes/game/GameHudBuilder) sets them; an array may hold empty slots, which are skipped.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

struct HudRefs {
  engine::ui::Label* LevelTitle = nullptr;
  std::vector<engine::ui::Label*> CoinsTexts;
  engine::GameObject* CoinCounter = nullptr;           // the HUD's pill of stored coins (the first of CoinsTexts)
  engine::GameObject* CoinLableInStatusBar = nullptr;  // coin counter of a reward level
  engine::ui::Label* CoinLableInStatusBarText = nullptr;
  // Beside it, the coins picked up in this level alone ("+11"): the counter itself holds the
  // stored coins too, so the tag says which part the level gave.
  engine::ui::Label* CoinsOfThisLevelText = nullptr;
  engine::GameObject* CollectedKeysLable = nullptr;  // key counter of a key level
  engine::ui::Label* CollectedKeysCountText = nullptr;
  engine::ui::Image* ProgressHighlight = nullptr;  // fill amount = level progress
  std::vector<engine::ui::Label*> UsedTimeText;
  // The challenge's number: beside the HUD's title and on the challenge's win panel.
  std::vector<engine::ui::Label*> ChallengeNumberTexts;
  engine::ui::Label* BestTimeInHud = nullptr;      // under the clock, when there is a best time
  engine::GameObject* BestTimeInHudBox = nullptr;  // its backing, shown and hidden with it
  engine::ui::Label* BallHightRef = nullptr;
  engine::GameObject* PauseButton = nullptr;
  engine::GameObject* PauseDialog = nullptr;  // carries a Dialog-style animator and AniEvent
  engine::GameObject* UIBlackBg = nullptr;    // animator with "FadeIn" / "FadeOut", AniEvent
  engine::GameObject* FingerAni = nullptr;
  engine::GameObject* TopInputLayer = nullptr;
  engine::ui::Label* BeginingMessage = nullptr;     // its parent object is the message box
  engine::GameObject* SlowDownButton = nullptr;     // animator with "Show" / "Hide", AniEvent
  engine::ui::Image* SlowDownButtonMask = nullptr;  // radial; its object stops taps while shown
  engine::ui::Label* SlowDownCounterText = nullptr;
  std::vector<engine::GameObject*> LevelModeUIObjs;
  std::vector<engine::GameObject*> ChallengeModeUIObjs;
  engine::Sprite CoinIcon;  // the coin picture, for the prize wheel's decoy segments

  void Remap(const engine::CloneMap& map);

  // The members that point at objects, redirected by Remap after a copy.
  static constexpr auto kReferences = engine::References(
      &HudRefs::LevelTitle, &HudRefs::CoinsTexts, &HudRefs::CoinCounter, &HudRefs::CoinLableInStatusBar,
      &HudRefs::CoinLableInStatusBarText, &HudRefs::CoinsOfThisLevelText, &HudRefs::CollectedKeysLable,
      &HudRefs::CollectedKeysCountText, &HudRefs::ProgressHighlight, &HudRefs::UsedTimeText,
      &HudRefs::ChallengeNumberTexts, &HudRefs::BestTimeInHud, &HudRefs::BestTimeInHudBox, &HudRefs::BallHightRef,
      &HudRefs::PauseButton, &HudRefs::PauseDialog, &HudRefs::UIBlackBg, &HudRefs::FingerAni, &HudRefs::TopInputLayer,
      &HudRefs::BeginingMessage, &HudRefs::SlowDownButton, &HudRefs::SlowDownButtonMask, &HudRefs::SlowDownCounterText,
      &HudRefs::LevelModeUIObjs, &HudRefs::ChallengeModeUIObjs);
};
