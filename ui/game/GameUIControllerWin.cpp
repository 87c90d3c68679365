// The win panel and its rewards. Placeholders until the win panel is built: each operation
// does nothing yet.
#include "core/EventMessage.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"

void WinPanelRefs::Remap(const engine::CloneMap& map) {
  map.Remap(WinPanelForLevelsMode);
  map.Remap(TitleInLevelsModeWinPanel);
  map.Remap(CoinsTextInWinPanelCoinLable);
  map.Remap(ProgressItemsContainerInInWinPanel);
  map.Remap(ProgressItemTemplate);
  map.Remap(RewardCoinsContainer);
  map.Remap(CoinTextInRewardCoinsPanel);
  map.Remap(ClaimRewardCoinsBtn);
  map.Remap(EasyClaimRewardCoinsBtn);
  map.Remap(ClaimRewardCoinsWithAdsBtn);
  map.Remap(NewSkinDialog);
  map.Remap(IconInNewSkinDialog);
  map.Remap(TryNewSkinFreeBtnInNewSkinDialog);
  map.Remap(TryNewSkinByCoinsBtnInNewSkinDialog);
  map.Remap(CoinsTextInNewSkinDialog);
  map.Remap(NoTryNewSkinBtnInNewSkinDialog);
  map.Remap(EvaluationDialogRef);
  map.Remap(WinPanelForChallengeMode);
  map.Remap(NewScoreLable);
  map.Remap(ConffetiInWinPanelForChallengeMode);
}

void GameUIController::OnGameWin(const EventMessage* /*msg*/) {}
void GameUIController::ShowWinPanel() {}
void GameUIController::OnClickClaimRewardCoins() {}
void GameUIController::OnClickClaimRewardCoinWithAds() {}
void GameUIController::OnClickContinueInWinPanel() {}
void GameUIController::TryNewBallSkin() {}
void GameUIController::TryNewBallSkinByCoins() {}
void GameUIController::NextLevel(const std::string& /*condition*/) {}

engine::Routine GameUIController::CoinsAni(engine::ui::Label* /*label*/, int /*from*/, int /*to*/, int /*step*/,
                                           std::function<void()> /*onAniFinish*/) {
  co_return;
}
