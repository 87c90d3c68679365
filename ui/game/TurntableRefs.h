#pragma once
// The prize wheel on the win panel and its two result dialogs: the scene references and the
// wheel's state kept by GameUIController. Implemented in GameUIControllerTurntable.cpp; laid
// out by scenes/game/TurntableBuilder.
#include <optional>
#include <string>

#include "data/BallSkin.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
class Random;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
class Dialog;
class GameTurntable;

struct TurntableRefs {
  static constexpr float WaitTimeForContinueInInWinPanel = 1.5f;

  engine::GameObject* GameTurntableContainer = nullptr;
  GameTurntable* GameTurntableRef = nullptr;
  engine::GameObject* SpinInInWinPanel = nullptr;
  engine::GameObject* SpinWithAdsInInWinPanel = nullptr;
  engine::GameObject* ContinueInInWinPanel = nullptr;
  engine::GameObject* SimpleContinueInInWinPanel = nullptr;
  engine::GameObject* TrySpinDes = nullptr;
  Dialog* SpinResultDialogForSkin = nullptr;
  Dialog* CoinsResultDialogForSkin = nullptr;
  engine::ui::Label* CoinsTextInCoinsResultDialog = nullptr;
  engine::ui::Image* IconInSpinResultDialogForSkin = nullptr;  // the won skin's picture
  // Where the prize draw and the skin segments draw from; null: the game's own random
  // numbers (which --seed makes repeatable). Tests give a seeded one.
  engine::Random* SpinRandom = nullptr;

  engine::RoutineHandle DelayedContinueInInWinPanel;  // the pending delayed continue
  std::optional<BallSkin> SpinSkinResult;
  std::string SpinResult;
  int SpinCounter = 0;
  int RewardCoinsBecausOfSpin = 0;

  // GameTurntableRef needs GameTurntable's definition: the panel's file remaps it.
  void Remap(const engine::CloneMap& map);

  // The members that point at objects, redirected by Remap after a copy.
  static constexpr auto kReferences = engine::References(
      &TurntableRefs::GameTurntableContainer, &TurntableRefs::GameTurntableRef, &TurntableRefs::SpinInInWinPanel,
      &TurntableRefs::SpinWithAdsInInWinPanel, &TurntableRefs::ContinueInInWinPanel,
      &TurntableRefs::SimpleContinueInInWinPanel, &TurntableRefs::TrySpinDes, &TurntableRefs::SpinResultDialogForSkin,
      &TurntableRefs::CoinsResultDialogForSkin, &TurntableRefs::CoinsTextInCoinsResultDialog,
      &TurntableRefs::IconInSpinResultDialogForSkin);
};
