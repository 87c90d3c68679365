// The fail panel, its countdown, skip, replay and quit. (The continue itself, ContinueGame and
// ContinueDirectly, lives in GameUIController.cpp.)
#include <cmath>
#include <string>

#include "core/CoroutineHelper.h"
#include "core/EventManager.h"
#include "core/EventMessage.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "data/CommonLevelConfig.h"
#include "data/GameDataManager.h"
#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "data/GlobalConfig.h"
#include "data/StartSceneConfig.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/game/GameUIController.h"
#include "ui/game/HudTuning.h"
#include "ui/menu/Loading.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;
using FailReason = GameFailReason;
// Takes a failed run from the fail message to one of its ways out. OnGameFail reads mode and
// reason and lets ShowReplayAfterContinue or ShowReplayWithoutContinue set the buttons; the
// describing line is written next and the panel opens last. Both offers share the handles in
// FailTimers, so each stops what an earlier failure started before it starts its own. Continuing
// for a video and skipping run inside the finish action of a rewarded video, while Replay and Quit
// load a scene.
constexpr HudTuning kTune{};

namespace {

constexpr const char* kGameScene = "Game";
constexpr const char* kStartScene = "Start";

void Analytics(const char* name) { EventManager::instance().notify(Events::Analytics::CommonEvent, std::string(name)); }

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// The reason of a "Game.Fail" table. The level rules send the enumeration; a bare number is
// taken too, and anything else counts as a fall, which at worst offers a continue.
FailReason ReasonOf(const PayloadTable& table) {
  const auto entry = table.find("FailReason");
  if (entry == table.end()) {
    Log::e("Game.Fail without a FailReason in a table; the fail panel treats it as a fall");
    return FailReason::BallFarFromNode;
  }
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the two
  // types can be tried in turn. A number is not range-checked; the panel tells only NotEnoughKeys
  // apart, so any other value acts like a fall.
  if (const auto* reason = std::any_cast<FailReason>(&entry->second)) return *reason;
  if (const auto* number = std::any_cast<int>(&entry->second)) return static_cast<FailReason>(*number);
  Log::e("Game.Fail's FailReason is neither a FailReason nor an int; the fail panel treats it as a fall");
  return FailReason::BallFarFromNode;
}

// "{0}" of a text replaced by the number (the texts of a format id carry exactly one).
std::string WithNumber(std::string text, int number) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

// Levels of these two kinds get no progress line on the fail panel.
bool IsRewardOrBossLevel(const GameSceneConfig& config) {
  const std::string& kind = config.LevelConfig.Mode;
  return kind == CommonLevelConfig::RewardLevel || kind == CommonLevelConfig::BossLevel;
}

}  // namespace

void FailPanelRefs::Remap(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// ---- the panel ----------------------------------------------------------------------------

void GameUIController::OnGameFail(const PayloadTable& failure) {
  EndBeginingMessage();
  Show(FingerAni, false);
  Show(PauseButton, false);
  // A challenge keeps this value, since its failure table is never read.
  FailReason reason = FailReason::BallFarFromNode;
  switch (GameSceneConfig::Instance().Mode) {
    case GameMode::LevelMode:
      reason = ReasonOf(failure);
      if (reason == FailReason::NotEnoughKeys) {
        ShowReplayWithoutContinue();
      } else {
        // The comparison is strict: were AdsBeginLevel 5, a stored next level of 5 would still
        // continue without a video and 6 would ask for one.
        const int nextLevel = GameDataManager::Instance().GetIntValue(Key::NextLevel);
        ShowReplayAfterContinue(GlobalConfig::AdsBeginLevel < nextLevel);
      }
      break;
    case GameMode::ChallengeMode:
      ShowReplayAfterContinue(true);
      break;
    default:
      // In any other mode the finger and the pause button are already hidden, but no panel opens.
      return;
  }
  InitDesInLevelsModeFailPanel(reason);
  SetUIPanelVisiable(FailPanelForLevelsMode, true);
}

// Everything is hidden first because the panel can open again after a continue, with the buttons
// of the previous failure still set. A replay delay left running would also bring up the replay
// text too early. With a video the replay text comes only after the delay; without one it shows at
// once.
void GameUIController::ShowReplayAfterContinue(bool needWatchVideo) {
  Show(ContinueButtonInLevelsModeFailPanel, false);
  Show(ContinueButtonWithAdsInLevelsModeFailPanel, false);
  Show(ReplayTextInLevelsModeFailPanel, false);
  Show(ReplayButtonInLevelsModeFailPanel, false);
  Show(SkipButtonInLevelsModeFailPanel, false);
  FailTimers.Countdown.Stop();
  FailTimers.ReplayDelay.Stop();
  if (needWatchVideo) {
    Show(ContinueButtonWithAdsInLevelsModeFailPanel, true);
    FailTimers.Countdown = StartRoutine(ContinueCountdown());
    FailTimers.ReplayDelay = StartRoutine(
        CoroutineHelper::CoroutineDelay(kTune.replayDelay, [this] { Show(ReplayTextInLevelsModeFailPanel, true); }));
    return;
  }
  Show(ContinueButtonInLevelsModeFailPanel, true);
  Show(ReplayTextInLevelsModeFailPanel, true);
}

void GameUIController::ShowReplayWithoutContinue() {
  Show(ContinueButtonInLevelsModeFailPanel, false);
  Show(ContinueButtonWithAdsInLevelsModeFailPanel, false);
  Show(ReplayTextInLevelsModeFailPanel, false);
  Show(ReplayButtonInLevelsModeFailPanel, false);
  // This is the one offer with the skip button, as missing keys leave nothing to continue.
  Show(SkipButtonInLevelsModeFailPanel, true);
  FailTimers.Countdown.Stop();
  FailTimers.ReplayDelay.Stop();
  FailTimers.ReplayDelay = StartRoutine(
      CoroutineHelper::CoroutineDelay(kTune.replayDelay, [this] { Show(ReplayTextInLevelsModeFailPanel, true); }));
}

// Scaled time: a pause stops the countdown with the game. The offer stays after it ends.
engine::Routine GameUIController::ContinueCountdown() {
  // The label shows whole seconds left and the circle fills with the elapsed share. Were the
  // countdown 3 s, then at 1.2 s the label reads 3 - 1 = 2 and the circle stands at 0.4.
  ContinueTimer = 0.0f;
  SetText(TimeTextInContinueButtonWithAds, std::to_string(static_cast<int>(kTune.continueCountdownSeconds)));
  if (ContinueCircleInContinueButtonWithAds != nullptr) ContinueCircleInContinueButtonWithAds->SetFillAmount(0.0f);
  int shown = static_cast<int>(kTune.continueCountdownSeconds);
  while (true) {
    co_await engine::NextFrame();
    ContinueTimer += engine::Time::deltaTime();
    // Leaving before the label and circle are written keeps an overshooting frame from pushing the
    // fill past 1; the exact end values are set after the loop.
    if (ContinueTimer >= kTune.continueCountdownSeconds) break;
    const int left = static_cast<int>(kTune.continueCountdownSeconds) - static_cast<int>(ContinueTimer);
    // The number changes three times; the label is written only then.
    if (left != shown) {
      shown = left;
      SetText(TimeTextInContinueButtonWithAds, std::to_string(left));
    }
    if (ContinueCircleInContinueButtonWithAds != nullptr) {
      ContinueCircleInContinueButtonWithAds->SetFillAmount(ContinueTimer / kTune.continueCountdownSeconds);
    }
  }
  SetText(TimeTextInContinueButtonWithAds, "0");
  if (ContinueCircleInContinueButtonWithAds != nullptr) ContinueCircleInContinueButtonWithAds->SetFillAmount(1.0f);
}

void GameUIController::InitDesInLevelsModeFailPanel(GameFailReason reason) {
  const GameSceneConfig& config = GameSceneConfig::Instance();
  engine::GameObject* label = DesInLevelsModeFailPanel != nullptr ? &DesInLevelsModeFailPanel->gameObject() : nullptr;
  // Missing keys are tested before the level kind, so a boss or reward level failed for that
  // reason still shows its text.
  if (config.Mode == GameMode::LevelMode && reason == FailReason::NotEnoughKeys) {
    Show(label, true);
    SetText(DesInLevelsModeFailPanel, GetTextByTextID("fail_dialog_des_4"));
    return;
  }
  if (config.Mode == GameMode::LevelMode && IsRewardOrBossLevel(config)) {
    Show(label, false);
    return;
  }
  const float fill = ProgressHighlight != nullptr ? ProgressHighlight->fillAmount() : 0.0f;
  // Truncation never rounds up: a fill of 0.999 reads 99, so 100 is not shown for an unfinished
  // bar. Without a bar the text says 0.
  const int percent = static_cast<int>(std::trunc(fill * 100.0f));
  Show(label, true);
  SetText(DesInLevelsModeFailPanel, WithNumber(GetTextByTextID("completed_progress"), percent));
}

// ---- continue for a video --------------------------------------------------------------------

void GameUIController::ContinueGameAfterAds() {
  // Without a ready video only the toast appears and the panel stays as it is. No cancel action is
  // passed, so breaking off the video does not continue the game.
  RequestRewardVideo([this] {
    switch (GameSceneConfig::Instance().Mode) {
      case GameMode::LevelMode:
        Analytics("ContinueGameAfterAds-LevelMode");
        break;
      case GameMode::ChallengeMode:
        Analytics("ContinueGameAfterAds-ChallengeMode");
        break;
      default:
        Analytics("ContinueGameAfterAds");
        break;
    }
    ContinueGame();
  });
}

// ---- skip -------------------------------------------------------------------------------------

void GameUIController::InitSkipButton() {
  const GameSceneConfig& config = GameSceneConfig::Instance();
  // A challenge has no next level to skip to.
  if (config.Mode != GameMode::LevelMode) return;
  const int failures = GameDataManager::Instance().GetIntValue(Key::CurrentLevelFailCount);
  // Level index 3 with two failures shows the button; index 2, or a single failure, does not. Boss
  // levels qualify, reward levels don't. This method only ever shows the button and never hides
  // it.
  if (config.LevelIndex > 2 && config.LevelConfig.Mode != CommonLevelConfig::RewardLevel && failures > 1) {
    Show(SkipButton, true);
  }
}

void GameUIController::SkipLevel() {
  RequestRewardVideo([this] {
    Analytics("SkipLevelByAds");
    GameDataManager& data = GameDataManager::Instance();
    // The stored level moves on before NextLevel runs, and only once the video has finished.
    data.AddIntValue(Key::NextLevel, 1);
    NextLevel("Skip");
    // A count left at 2 or more would let InitSkipButton offer the skip on the following level
    // straight away.
    data.SetIntValue(Key::CurrentLevelFailCount, 0);
  });
}

// ---- replay and quit --------------------------------------------------------------------------

void GameUIController::Replay(const std::string& /*condition*/) {
  // The condition is ignored: every replay sends the same message and loads the game scene again.
  EventManager::instance().notify(Events::Game::Replay);
  Loading::LoadScene(kGameScene);
}

void GameUIController::Quit(const std::string& condition) {
  // The flag is set before the load so that it is in place for the start scene. Any other
  // condition leaves it unchanged rather than clearing it.
  if (condition == "OnFinish") StartSceneConfig::Instance().NeedShowChallengeDialog = true;
  Loading::LoadScene(kStartScene);
}
