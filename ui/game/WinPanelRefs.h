#pragma once
// The level-mode win panel, its new-skin dialog and the challenge win panel: the scene
// references and the panel's own state. Implemented in GameUIControllerWin.cpp; laid out by
// scenes/game/WinPanelBuilder.
#include <optional>

#include "data/BallSkin.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui
class Dialog;

struct WinPanelRefs {
  engine::GameObject* WinPanelForLevelsMode = nullptr;
  engine::GameObject* TitleInLevelsModeWinPanel = nullptr;
  engine::ui::Label* CoinsTextInWinPanelCoinLable = nullptr;
  engine::GameObject* ProgressItemsContainerInInWinPanel = nullptr;
  engine::GameObject* ProgressItemTemplate = nullptr;  // inactive; copied for each level circle
  engine::GameObject* RewardCoinsContainer = nullptr;
  engine::ui::Label* CoinTextInRewardCoinsPanel = nullptr;
  engine::GameObject* ClaimRewardCoinsBtn = nullptr;
  engine::GameObject* EasyClaimRewardCoinsBtn = nullptr;
  engine::GameObject* ClaimRewardCoinsWithAdsBtn = nullptr;
  Dialog* NewSkinDialog = nullptr;
  engine::ui::Image* IconInNewSkinDialog = nullptr;
  engine::GameObject* TryNewSkinFreeBtnInNewSkinDialog = nullptr;
  engine::GameObject* TryNewSkinByCoinsBtnInNewSkinDialog = nullptr;
  engine::ui::Label* CoinsTextInNewSkinDialog = nullptr;
  engine::GameObject* NoTryNewSkinBtnInNewSkinDialog = nullptr;
  Dialog* EvaluationDialogRef = nullptr;
  engine::GameObject* WinPanelForChallengeMode = nullptr;
  engine::GameObject* NewScoreLable = nullptr;
  engine::ui::Label* BestTimeInWinPanel = nullptr;  // in the record's place when a run is slower
  engine::GameObject* ConffetiInWinPanelForChallengeMode = nullptr;

  int LevelRewardCoinsCount = 0;
  std::optional<BallSkin> BallSkinForTry;

  void Remap(const engine::CloneMap& map);

  // The members that point at objects, redirected by Remap after a copy.
  static constexpr auto kReferences = engine::References(
      &WinPanelRefs::WinPanelForLevelsMode, &WinPanelRefs::TitleInLevelsModeWinPanel,
      &WinPanelRefs::CoinsTextInWinPanelCoinLable, &WinPanelRefs::ProgressItemsContainerInInWinPanel,
      &WinPanelRefs::ProgressItemTemplate, &WinPanelRefs::RewardCoinsContainer,
      &WinPanelRefs::CoinTextInRewardCoinsPanel, &WinPanelRefs::ClaimRewardCoinsBtn,
      &WinPanelRefs::EasyClaimRewardCoinsBtn, &WinPanelRefs::ClaimRewardCoinsWithAdsBtn, &WinPanelRefs::NewSkinDialog,
      &WinPanelRefs::IconInNewSkinDialog, &WinPanelRefs::TryNewSkinFreeBtnInNewSkinDialog,
      &WinPanelRefs::TryNewSkinByCoinsBtnInNewSkinDialog, &WinPanelRefs::CoinsTextInNewSkinDialog,
      &WinPanelRefs::NoTryNewSkinBtnInNewSkinDialog, &WinPanelRefs::EvaluationDialogRef,
      &WinPanelRefs::WinPanelForChallengeMode, &WinPanelRefs::NewScoreLable, &WinPanelRefs::BestTimeInWinPanel,
      &WinPanelRefs::ConffetiInWinPanelForChallengeMode);
};
