// The prize wheel's offers, draw and payment. Placeholders until the wheel is built: each
// operation does nothing yet.
#include "engine/scene/CloneMap.h"
#include "engine/ui/Label.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameUIController.h"

void TurntableRefs::Remap(const engine::CloneMap& map) {
  // GameTurntableRef joins once GameTurntable is defined.
  map.Remap(GameTurntableContainer);
  map.Remap(SpinInInWinPanel);
  map.Remap(SpinWithAdsInInWinPanel);
  map.Remap(ContinueInInWinPanel);
  map.Remap(SimpleContinueInInWinPanel);
  map.Remap(TrySpinDes);
  map.Remap(SpinResultDialogForSkin);
  map.Remap(CoinsResultDialogForSkin);
  map.Remap(CoinsTextInCoinsResultDialog);
}

void GameUIController::InitGameTurntable() {}
void GameUIController::Spin() {}
void GameUIController::SpinWithAds() {}
void GameUIController::ClaimCoinInCoinsResultDialog() {}
void GameUIController::ClaimWithAdsCoinInCoinsResultDialog() {}
void GameUIController::ActiveSkinResult() {}
std::string GameUIController::GetSpinResult() { return {}; }
void GameUIController::OnSpinFinish() {}
