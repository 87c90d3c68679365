/*
 * Runs the in-game interface, mostly in answer to game events. Awake registers the handlers, Start
 * sets up the HUD for the level or the challenge mode, and Update polls touches and checks the
 * opening message again. The slow-down button moves through the states in slowDownState_, driven
 * by one routine at a time, held in slowDownTimer_. Animated objects are hidden in two steps: a
 * trigger starts the clip, and the clip's mark switches the object off. The shared helpers skip
 * null references, so a scene may leave controls out.
 */
#include "ui/game/GameUIController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "core/AniEvent.h"
#include "core/CoroutineHelper.h"
#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "core/SaturatingInt.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "data/GlobalConfig.h"
#include "data/LanguageConfig.h"
#include "data/PropsType.h"
#include "engine/anim/Animator.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/Ball.h"
#include "level/ChallengeBestTime.h"
#include "platform/HeartBeatStatus.h"
#include "ui/game/Dialog.h"
#include "ui/game/ToastCanvas.h"

using Events = MessageSystemEvents;
using Key = GameDataManager::DataKey;

namespace {

template <class P, class... Payload>
void Notify(const Event<P>& event, Payload&&... payload) {
  EventManager::instance().notify(event, std::forward<Payload>(payload)...);
}

int StoredCoins() { return GameDataManager::Instance().GetIntValue(Key::Coins); }

// Does nothing for a null object or one without an Animator, so callers need not check for either.
void FireTrigger(engine::GameObject* object, const char* trigger) {
  if (object == nullptr) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// The one-shot end-of-animation callback of an object's AniEvent; without one (a bare test
// object) the action runs at once, so nothing waits for a mark that can never come.
void OnAniBeginOf(engine::GameObject& object, std::function<void()> action) {
  if (auto* marks = object.GetComponent<AniEvent>()) {
    // The slot holds one action, so this replaces one that is still waiting for its mark.
    marks->OnAniBegin = std::move(action);
  } else {
    action();
  }
}

}  // namespace

void HudRefs::Remap(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// Only the base parts are copied. The controller's own members are not in the list and start from
// their initial values, so a copy does not begin in the middle of a pause or a slow-down.
GameUIController::GameUIController(const GameUIController& other)
    : engine::Cloneable<GameUIController, MessageSystemBehaviour>(other),
      HudRefs(other),
      WinPanelRefs(other),
      FailPanelRefs(other),
      TurntableRefs(other),
      PropsDialogRefs(other),
      ChestRefs(other) {
  // This one comes along with the copied parts, so it is cleared here to keep the original's
  // pending continue out of the copy.
  DelayedContinueInInWinPanel = {};
}

// Each part with references needs its own call; a part left out would keep pointing at the
// original's objects.
void GameUIController::RemapReferences(const engine::CloneMap& map) {
  HudRefs::Remap(map);
  WinPanelRefs::Remap(map);
  FailPanelRefs::Remap(map);
  TurntableRefs::Remap(map);
  PropsDialogRefs::Remap(map);
  ChestRefs::Remap(map);
}

// ---- creation and start ------------------------------------------------------------------

void GameUIController::Awake() {
  // Starts from an empty helper, then sets a callback that captures this very controller.
  PlayerInput = InputHelper{};
  PlayerInput.onTouchDown = [this](engine::Vec2) { OnPlayerTouchDown(); };
  RegisterHandlers();
}

// Ties each event to a method, whose parameter has to fit the event's payload. A method may serve
// several events: EndBeginingMessage is registered for three and ShowTopInputLayer for two.
void GameUIController::RegisterHandlers() {
  using H = GameUIController;
  RegisterEvent(Events::Game::Win, EventHandler::Of<&H::OnGameWin>(this));
  RegisterEvent(Events::Game::Fail, EventHandler::Of<&H::OnGameFail>(this));
  RegisterEvent(Events::Game::ContinueDirectly, EventHandler::Of<&H::ContinueDirectly>(this));
  RegisterEvent(Events::Game::UpdateProgress, EventHandler::Of<&H::UpdateProgress>(this));
  RegisterEvent(Events::Game::SetPauseButonVisiable, EventHandler::Of<&H::SetPauseButonVisiable>(this));
  RegisterEvent(Events::Game::RefreshCoins, EventHandler::Of<&H::RefreshCoinsText>(this));
  RegisterEvent(Events::Game::CollectCoinInLevel, EventHandler::Of<&H::CollectCoinInLevel>(this));
  RegisterEvent(Events::Game::CollectSlowDown, EventHandler::Of<&H::CollectSlowDown>(this));
  RegisterEvent(Events::Game::UpdateCollectedKeys, EventHandler::Of<&H::UpdateCollectedKeys>(this));
  RegisterEvent(Events::Game::ShowSelectPropsDialog, EventHandler::Of<&H::ShowSelectPropsDialog>(this));
  RegisterEvent(Events::Game::RefreshPropsUseStatus, EventHandler::Of<&H::RefreshPropsUseStatus>(this));
  RegisterEvent(Events::Game::UpdateUsedTime, EventHandler::Of<&H::UpdateUsedTime>(this));
  RegisterEvent(Events::Game::NewScoreInChallenge, EventHandler::Of<&H::NewScoreInChallenge>(this));
  RegisterEvent(Events::Game::WaitPerfectTap, EventHandler::Of<&H::ShowTopInputLayer>(this));
  RegisterEvent(Events::Ball::UpdatePosition, EventHandler::Of<&H::CheckBallPosition>(this));
  RegisterEvent(Events::Game::SetBeginingMessage, EventHandler::Of<&H::SetBeginingMessage>(this));
  // The same handler under a second name: the base class keys its list by event name.
  RegisterEvent(Events::Game::ShowTopInputLayer, EventHandler::Of<&H::ShowTopInputLayer>(this));
  RegisterEvent(Events::Game::SetFingerAni, EventHandler::Of<&H::SetFingerAni>(this));
  RegisterEvent(Events::Game::SetUIBlackBgStatus, EventHandler::Of<&H::SetUIBlackBgStatus>(this));
  RegisterEvent(Events::Game::InitSkipButton, EventHandler::Of<&H::InitSkipButton>(this));
  // A win, a fail and an early fall end the message too, in their own handlers.
  RegisterEvent(Events::Ball::OnReleaseConnectedTarget, EventHandler::Of<&H::EndBeginingMessage>(this));
  RegisterEvent(Events::Ball::TooFar, EventHandler::Of<&H::EndBeginingMessage>(this));
  RegisterEvent(Events::Game::ResetCamera, EventHandler::Of<&H::EndBeginingMessage>(this));
}

// The mode is read once, here. Each branch hides the objects that belong only to the other mode.
void GameUIController::Start() {
  switch (GameSceneConfig::Instance().Mode) {
    case GameMode::LevelMode:
      InitLevelMode();
      break;
    case GameMode::ChallengeMode:
      InitChallengeMode();
      break;
  }
}

void GameUIController::InitLevelMode() {
  for (engine::GameObject* object : ChallengeModeUIObjs) SetActive(object, false);
  const GameSceneConfig& config = GameSceneConfig::Instance();
  SetLevelTitle(config.LevelIndex);
  RefreshCoinsText();
  // On a key level ExtraData is the number of keys to collect, kept as text: "5" gives "0 / 5" at
  // the start.
  if (config.LevelConfig.Mode == "3") {
    SetActive(CollectedKeysLable, true);
    SetText(CollectedKeysCountText, "0 / " + config.LevelConfig.ExtraData);
  }
  if (config.LevelConfig.Mode == "1") {
    SetActive(CoinLableInStatusBar, true);
    SetText(CoinLableInStatusBarText, std::to_string(StoredCoins()));
    SetText(CoinsOfThisLevelText, "+0");
    // The level's counter holds the stored coins and the ones picked up: one counter, not two.
    SetActive(CoinCounter, false);
  }
  InitSkipButton();
}

void GameUIController::InitChallengeMode() {
  SetLevelTitle(GetTextByTextID("challenge"));
  for (engine::GameObject* object : LevelModeUIObjs) SetActive(object, false);
  for (engine::ui::Label* label : ChallengeNumberTexts) {
    SetText(label, GameSceneConfig::Instance().ChallengeLevelConfig.LevelIndex);
  }
  ShowBestTime(BestTimeInHud, BestTimeInHudBox);
}

// Without a stored time the whole box disappears, not only its text. Where no box is given, the
// label's own object takes its place.
void GameUIController::ShowBestTime(engine::ui::Label* label, engine::GameObject* box) {
  if (label == nullptr) return;
  const std::optional<float> best =
      ChallengeBestTime::Stored(GameSceneConfig::Instance().ChallengeLevelConfig.LevelIndex);
  SetActive(box != nullptr ? box : &label->gameObject(), best.has_value());
  if (best)
    label->SetText(GetTextByTextID(LanguageConfig::TextID::best_time) + " " + ChallengeBestTime::Format(*best) + "s");
}

void GameUIController::Update() {
  PlayerInput.touchInput();
  // Checked every frame because the dimming behind dialogs can change without any event that
  // concerns the message.
  RefreshMessageBox();
}

// Any touch takes the finger hint away, wherever it lands.
void GameUIController::OnPlayerTouchDown() { SetActive(FingerAni, false); }

// ---- HUD handlers -----------------------------------------------------------------------

void GameUIController::UpdateProgress(float progress) {
  if (ProgressHighlight != nullptr) ProgressHighlight->SetFillAmount(progress);
}

void GameUIController::SetPauseButonVisiable(bool visible) { SetActive(PauseButton, visible); }

void GameUIController::RefreshCoinsText() {
  const std::string coins = std::to_string(StoredCoins());
  for (engine::ui::Label* label : CoinsTexts) SetText(label, coins);
}

// The picked-up coins are counted apart from the stored ones and added only for display. With 120
// stored, the third coin shows "123" and "+3". The sum saturates, so a huge balance cannot wrap
// round to a negative number.
void GameUIController::CollectCoinInLevel() {
  ++CollectedCoinCount;
  SetText(CoinLableInStatusBarText, std::to_string(SaturatingInt::Add(StoredCoins(), CollectedCoinCount)));
  SetText(CoinsOfThisLevelText, "+" + std::to_string(CollectedCoinCount));
}

void GameUIController::UpdateCollectedKeys(int keys) {
  SetText(CollectedKeysCountText, std::to_string(keys) + " / " + GameSceneConfig::Instance().LevelConfig.ExtraData);
}

// The time is rounded to two decimals, so 12.346 shows as "12.35s". snprintf cuts the text at the
// buffer's size instead of writing past it.
void GameUIController::UpdateUsedTime(float seconds) {
  UsedTime = seconds;
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(UsedTime));
  for (engine::ui::Label* label : UsedTimeText) SetText(label, text);
}

void GameUIController::NewScoreInChallenge() { IsNewScoreInChallenge = true; }

void GameUIController::CheckBallPosition(Ball* ball) {
  if (ball == nullptr) return;
  // Truncated to whole units, so 12.9 counts as 12. The maximum keeps the number from dropping
  // when the ball falls.
  BallHighest = std::max(BallHighest, static_cast<int>(std::trunc(ball->transform().position().y)));
  // Every frame calls this: the label is written only when the number changes.
  if (BallHighest == shownBallHighest_) return;
  shownBallHighest_ = BallHighest;
  // With its unit, so the number beside the progress bar says what it counts: the height.
  SetText(BallHightRef, std::to_string(BallHighest) + " m");
}

void GameUIController::ShowTopInputLayer() { SetActive(TopInputLayer, true); }

// An empty text ends the message and leaves the label's old words alone, since its box is hidden
// anyway.
void GameUIController::SetBeginingMessage(const std::string& text) {
  beginingMessageApplies_ = !text.empty();
  if (beginingMessageApplies_) SetText(BeginingMessage, text);
  RefreshMessageBox();
}

void GameUIController::EndBeginingMessage() {
  beginingMessageApplies_ = false;
  RefreshMessageBox();
}

void GameUIController::RefreshMessageBox() const {
  // The label's parent is the visible box, so hiding it takes the background and the text away
  // together.
  engine::GameObject* box = BeginingMessage != nullptr ? BeginingMessage->gameObject().parent() : nullptr;
  if (box == nullptr) return;
  // The dimming comes with every dialog and panel: a lesson, the pause, the win and fail panels.
  const bool panelOver = UIBlackBg != nullptr && UIBlackBg->activeSelf();
  // beginingMessageApplies_ is left as it is while a panel is open, so the message returns by
  // itself once the dimming is gone.
  const bool shown = beginingMessageApplies_ && !panelOver;
  // This runs every frame, so the object is touched only when its state really changes.
  if (box->activeSelf() != shown) box->SetActive(shown);
}

void GameUIController::SetFingerAni(bool visible) { SetActive(FingerAni, visible); }

void GameUIController::SetUIBlackBgStatus(bool on) { SetUIBlackBgVisiable(on); }

void GameUIController::RefreshPropsUseStatus(const std::map<PropsType, bool>& props) {
  const auto slow = props.find(PropsType::Slow);
  // A missing entry counts the same as false. Only a Ready button falls back to Hidden; while a
  // slow-down or its recovery runs, the state is left to that routine.
  if (slow == props.end() || !slow->second) {
    SetActive(SlowDownButton, false);
    if (slowDownState_ == SlowDownState::Ready) slowDownState_ = SlowDownState::Hidden;
    return;
  }
  SetActive(SlowDownButton, true);
  // Each refresh with the prop switched on refills the uses to the full number per level.
  SlowDownCounter = GlobalConfig::ResumeSlowTimesPerLevel;
  if (SlowDownCounterText != nullptr) SetActive(&SlowDownCounterText->gameObject(), true);
  RefreshSlowDownCounterText();
  if (slowDownState_ == SlowDownState::Hidden) slowDownState_ = SlowDownState::Ready;
}

// ---- HUD controls -----------------------------------------------------------------------

// A level frozen by a help (time scale 0, its top input layer up) resumes frozen: the help
// waits for its own tap again. Any other resume runs at normal speed.
void GameUIController::SetPause(bool pause) {
  // Noted only on the step from running to paused. A repeated pause would see the zero time scale
  // set by the pause itself and take it for a frozen help.
  if (pause && !paused_)
    resumeFrozen_ = engine::Time::timeScale() == 0.0f && TopInputLayer != nullptr && TopInputLayer->activeSelf();
  // Uses paused_ before it is updated. Resuming a frozen help gives 0, resuming anything else
  // gives 1, and a resume without a pause before it gives 1 as well.
  engine::Time::SetTimeScale(pause || (paused_ && resumeFrozen_) ? 0.0f : 1.0f);
  paused_ = pause;
  SetDialogVisiable(PauseDialog, pause);
}

// Moves only the dialog; unlike SetPause it leaves the time scale and the paused state alone.
void GameUIController::setPauseDialogVisiable(bool visiable) { SetDialogVisiable(PauseDialog, visiable); }

void GameUIController::CommonClickSound() { Notify(Events::Sound::CommonClick); }

void GameUIController::OnClickOKInGameOperationTutorial() { Notify(Events::Game::SetFingerAni, true); }

void GameUIController::OnClickOKInLineRangeTutorial() { Notify(Events::Game::SetFingerAni, true); }

void GameUIController::SetBallSkinsDialogVisiable(bool visiable) {
  Notify(Events::GlobalCanvas::SetBallSkinsDialogVisiable, visiable);
}

void GameUIController::SetLevelTitle(const std::string& str) { SetText(LevelTitle, str); }

void GameUIController::SetLevelTitle(int levelIndex) {
  SetLevelTitle(GetTextByTextID("level") + " " + std::to_string(levelIndex));
}

void GameUIController::OnTapTopInputLayer() {
  // The scene binds the layer's tap to the level rules after this: hidden first, the rules
  // may ask for the layer again while they handle the tap.
  SetActive(TopInputLayer, false);
}

// ---- slow-down button -------------------------------------------------------------------

void GameUIController::CollectSlowDown() {
  // A pick-up while the button is still valid changes nothing. EndSlowDown clears the flag, and
  // after that another one counts again.
  if (SlowDownValid) return;
  SlowDownValid = true;
  SetActive(SlowDownButton, true);
  FireTrigger(SlowDownButton, "Show");
  if (SlowDownButtonMask != nullptr) SetActive(&SlowDownButtonMask->gameObject(), false);
  slowDownState_ = SlowDownState::Ready;
}

// Spends one use, starts the slow motion and covers the button with a mask that fills while the
// effect lasts.
void GameUIController::BecomeSlow() {
  --SlowDownCounter;
  RefreshSlowDownCounterText();
  Notify(Events::Game::SetSlowDownStatus, true);
  if (SlowDownButtonMask != nullptr) SetActive(&SlowDownButtonMask->gameObject(), true);
  SetSlowDownMaskFill(0.0f);
  slowDownState_ = SlowDownState::Slowing;
  // An earlier timer has to stop first, or two routines would write the same mask and both would
  // end the effect.
  slowDownTimer_.Stop();
  slowDownTimer_ = StartRoutine(SlowDownTimer());
}

// Real time, so the slow motion it causes does not stretch it.
engine::Routine GameUIController::SlowDownTimer() {
  float progress = 0.0f;
  while (progress < GlobalConfig::BecomeSlowTime) {
    co_await engine::NextFrame();
    // Capped at the full time, so the last step fills the mask to exactly 1 even after a long
    // frame. Halfway through, the fill is 0.5.
    progress = std::min(progress + engine::Time::unscaledDeltaTime(), GlobalConfig::BecomeSlowTime);
    SetSlowDownMaskFill(progress / GlobalConfig::BecomeSlowTime);
  }
  EndSlowDown();
}

// Called from the end of SlowDownTimer, so it only replaces the handle and does not stop the
// routine it is running in. With uses left the button recovers; after the last one it plays "Hide"
// and is switched off at the clip's mark.
void GameUIController::EndSlowDown() {
  Notify(Events::Game::SetSlowDownStatus, false);
  SlowDownValid = false;
  if (SlowDownCounter > 0) {
    slowDownState_ = SlowDownState::Recovering;
    slowDownTimer_ = StartRoutine(ResumeSlowTimer());
    return;
  }
  slowDownState_ = SlowDownState::Hidden;
  slowDownTimer_ = {};
  FireTrigger(SlowDownButton, "Hide");
  if (SlowDownButton != nullptr) OnAniBeginOf(*SlowDownButton, [this] { SetActive(SlowDownButton, false); });
}

// The reverse of SlowDownTimer: the mask empties from 1 to 0, so a quarter of the way through it
// stands at 0.75. The button is Ready only after the mask is gone. Real time is used here too.
engine::Routine GameUIController::ResumeSlowTimer() {
  float progress = 0.0f;
  while (progress < GlobalConfig::ResumeSlowTime) {
    co_await engine::NextFrame();
    progress = std::min(progress + engine::Time::unscaledDeltaTime(), GlobalConfig::ResumeSlowTime);
    SetSlowDownMaskFill(1.0f - progress / GlobalConfig::ResumeSlowTime);
  }
  if (SlowDownButtonMask != nullptr) SetActive(&SlowDownButtonMask->gameObject(), false);
  slowDownState_ = SlowDownState::Ready;
  // The routine ends here, so its handle is dropped and slowDownTimer_ is empty while the button
  // waits.
  slowDownTimer_ = {};
}

void GameUIController::SetSlowDownMaskFill(float fill) const {
  if (SlowDownButtonMask != nullptr) SlowDownButtonMask->SetFillAmount(fill);
}

void GameUIController::RefreshSlowDownCounterText() const {
  SetText(SlowDownCounterText, "x " + std::to_string(SlowDownCounter));
}

// ---- continue (the fail panel's free continue and a forgiven fall) ------------------------

void GameUIController::ContinueDirectly() {
  // A forgiven fall goes on without the fail panel, so the opening message is ended here before
  // the shared continue.
  EndBeginingMessage();
  ContinueGame();
}

// The panel and its dimming go before the game is told to continue. The finger hint follows after
// a delay, and the pause button is shown at once.
void GameUIController::ContinueGame() {
  SetUIPanelVisiable(FailPanelForLevelsMode, false);
  Notify(Events::Game::Continue);
  StartRoutine(CoroutineHelper::CoroutineDelay(HudTuning{}.fingerHintDelay, [this] { SetActive(FingerAni, true); }));
  SetActive(PauseButton, true);
}

// ---- shared helpers ---------------------------------------------------------------------

const std::string& GameUIController::GetTextByTextID(std::string_view id) {
  return GameLanguagesManager::Instance().GetTextByTextID(id);
}

bool GameUIController::IsRewardVideoValid() { return HeartBeatStatus::Instance().IsRADValid; }

// Showing needs the object active before the fade starts. Hiding works the other way round: the
// object stays active while it fades and is switched off at the clip's mark.
void GameUIController::SetUIBlackBgVisiable(bool visiable) {
  if (UIBlackBg == nullptr) return;
  if (visiable) {
    UIBlackBg->SetActive(true);
    FireTrigger(UIBlackBg, "FadeIn");
    return;
  }
  FireTrigger(UIBlackBg, "FadeOut");
  OnAniBeginOf(*UIBlackBg, [this] { SetActive(UIBlackBg, false); });
}

// The dimming follows the dialog, even when the dialog is null. Its state is compared first, so
// opening a second dialog over a dimmed screen does not play the fade again.
void GameUIController::SetDialogVisiable(engine::GameObject* dialog, bool visiable) {
  if (dialog != nullptr) {
    if (visiable) {
      dialog->SetActive(true);
      FireTrigger(dialog, "Show");
    } else {
      FireTrigger(dialog, "Hide");
      // Captures the dialog itself, since the mark comes later and by then another dialog may be
      // in use.
      OnAniBeginOf(*dialog, [dialog] { dialog->SetActive(false); });
    }
  }
  if (UIBlackBg != nullptr && UIBlackBg->activeSelf() != visiable) SetUIBlackBgVisiable(visiable);
}

void GameUIController::SetDialogVisiable(Dialog* dialog, bool visiable) {
  SetDialogVisiable(dialog != nullptr ? &dialog->gameObject() : nullptr, visiable);
}

// Switches panel and dimming at once, with no clip in between, unlike the dialogs.
void GameUIController::SetUIPanelVisiable(engine::GameObject* panel, bool visiable) {
  SetActive(panel, visiable);
  SetActive(UIBlackBg, visiable);
}

// True means only that the video was requested; whether it was watched is told later by one of the
// callbacks. On false the player sees a toast and neither callback is passed on, so the caller
// must not wait for one.
bool GameUIController::RequestRewardVideo(std::function<void()> onFinish, std::function<void()> onCancel) {
  if (!IsRewardVideoValid()) {
    ShowToast(GetTextByTextID("reward_video_is_loading"));
    return false;
  }
  // The answer can come long after this call has returned, so both callbacks are wrapped with a
  // check that this controller has not been destroyed.
  const auto here = [this] { return !isDestroyed(); };
  PayloadTable request;
  request["OnRewardVideoFinish"] = life_.Guard(std::move(onFinish), here);
  request["OnRewardVideoCancel"] = life_.Guard(std::move(onCancel), here);
  Notify(Events::Ads::PlayRewardVideo, std::move(request));
  return true;
}

void GameUIController::ShowToast(const std::string& text, float seconds) {
  // Without a toast canvas in the scene the message is dropped.
  if (ToastCanvas::Instance != nullptr) ToastCanvas::Instance->Show(text, seconds);
}

// Tolerates null, which is why callers can pass scene references unchecked; SetText does the same
// for labels.
void GameUIController::SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void GameUIController::SetText(engine::ui::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}
