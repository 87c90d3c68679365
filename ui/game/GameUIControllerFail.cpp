// The fail panel, its countdown, skip, replay and quit. Placeholders until the fail panel is
// built: each operation does nothing yet. (The continue, ContinueGame and ContinueDirectly,
// lives in GameUIController.cpp.)
#include "core/EventMessage.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/GameUIController.h"

void FailPanelRefs::Remap(const engine::CloneMap& map) {
  map.Remap(FailPanelForLevelsMode);
  map.Remap(DesInLevelsModeFailPanel);
  map.Remap(ContinueButtonWithAdsInLevelsModeFailPanel);
  map.Remap(TimeTextInContinueButtonWithAds);
  map.Remap(ContinueCircleInContinueButtonWithAds);
  map.Remap(ContinueButtonInLevelsModeFailPanel);
  map.Remap(ReplayTextInLevelsModeFailPanel);
  map.Remap(ReplayButtonInLevelsModeFailPanel);
  map.Remap(SkipButtonInLevelsModeFailPanel);
  map.Remap(SkipButton);
}

void GameUIController::OnGameFail(const EventMessage* /*msg*/) {}
void GameUIController::InitSkipButton(const EventMessage* /*msg*/) {}
void GameUIController::ContinueGameAfterAds() {}
void GameUIController::SkipLevel() {}
void GameUIController::Replay(const std::string& /*condition*/) {}
void GameUIController::Quit(const std::string& /*condition*/) {}
void GameUIController::ShowReplayAfterContinue(bool /*needWatchVideo*/) {}
void GameUIController::ShowReplayWithoutContinue() {}
void GameUIController::InitDesInLevelsModeFailPanel(GameController::FailReason /*reason*/) {}
engine::Routine GameUIController::ContinueCountdown() { co_return; }
