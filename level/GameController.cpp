/*
 * Runs one level of the game scene, from fitting the view and asking for the map, through play, to
 * the loss, restart or win. Start sets the level up and may leave it in StandBy behind a pop-up;
 * Update then reads touches and counts time while the status is Playing. The ball's position
 * updates drive the rest of play: progress, the fall check and the highlighted node.
 * CurrentGameStatus is the shared state that gates these paths, so handlers set it before they
 * publish an outcome. Help pauses work beside it: they stop the time scale and leave one stored
 * action for the next tap on the top input layer.
 */
#include "level/GameController.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <map>
#include <string>
#include <utility>

#include "core/CoroutineHelper.h"
#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "core/PayloadJson.h"
#include "data/CustomConfig.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/GameSkinManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsManager.h"
#include "data/PerfectAngleFormula.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routine/NextFrame.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/system/LogText.h"
#include "engine/system/Time.h"
#include "gameplay/Ball.h"
#include "gameplay/GuideCircle.h"
#include "gameplay/Node.h"
#include "level/ChallengeBestTime.h"
#include "level/GameRulesTuning.h"
#include "level/LevelStart.h"
#include "platform/TaziUtil.h"

using Events = MessageSystemEvents;
using engine::Vec2;
using Key = GameDataManager::DataKey;
constexpr GameRulesTuning kTune{};

namespace {

// The event carries the finished text, not its id, so the language is the one in use at the moment
// of publishing.
void PublishText(const Event<std::string>& name, std::string_view textId) {
  Publish(name, GameLanguagesManager::Instance().GetTextByTextID(textId));
}

// One shared object: what is written to it here, such as PropsStatus, outlives this level.
GameSceneConfig& Config() { return GameSceneConfig::Instance(); }
bool IsChallenge() { return Config().Mode == GameMode::ChallengeMode; }

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void ShowMenuButtons(bool visible) {
  Publish(Events::GlobalCanvas::SetBallSkinStoreButtonVisiable, visible);
  Publish(Events::GlobalCanvas::SetChallengeButtonVisiable, visible);
}

}  // namespace

// A copy takes the camera size and the object references. What is left out starts from its
// default, so a copy has no play state, no running check and no tap action, whose lambda would
// point back at the original.
GameController::GameController(const GameController& other)
    : engine::Cloneable<GameController, MessageSystemBehaviour>(other),
      CameraSizeAtReference(other.CameraSizeAtReference) {
  engine::CopyReferences(*this, other);
}

void GameController::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// ---- creation and level start ------------------------------------------------------------

void GameController::Awake() {
  // The comma expression inside a function-local static registers the enum once, however many
  // controllers awake. GameFail puts a FailReason into its payload.
  static const bool traced = (PayloadJson::RegisterEnum<FailReason>(), true);
  (void)traced;
  // The time settings are global, so a level begins by putting them back to normal, whatever speed
  // was in force before.
  SetSlowDownStatus(false);
  PlayerInput.onTouchDown = [this](Vec2) { OnPlayerTouchDown(); };
  PlayerInput.onTouchUp = [](Vec2) {};
  // Handlers are registered here and not in Start, because Start already publishes the events that
  // ask for a map, and answers such as MapInitFinish must find their handler.
  RegisterEvent(Events::Ball::RegisterBall, EventHandler::Of<&GameController::RegisterBall>(this));
  RegisterEvent(Events::Ball::UpdatePosition, EventHandler::Of<&GameController::CheckBallPosition>(this));
  RegisterEvent(Events::Map::MapInitFinish, EventHandler::Of<&GameController::OnMapInitFinish>(this));
  RegisterEvent(Events::Map::ArriveDes, EventHandler::Of<&GameController::OnBallArriveDes>(this));
  RegisterEvent(Events::Game::Continue, EventHandler::Of<&GameController::ContinueGame>(this));
  RegisterEvent(Events::Ball::OnConnectNode, EventHandler::Of<&GameController::OnBallConnectNode>(this));
  RegisterEvent(Events::Ball::OnReleaseConnectedTarget,
                EventHandler::Of<&GameController::OnBallReleaseConnectedTarget>(this));
  RegisterEvent(Events::Game::SetSlowDownStatus, EventHandler::Of<&GameController::OnSetSlowDownStatus>(this));
  RegisterEvent(Events::Ball::OnCollectKey, EventHandler::Of<&GameController::OnCollectKey>(this));
  RegisterEvent(Events::Game::LevelModeHighlightFinish,
                EventHandler::Of<&GameController::OnLevelModeHighlightFinish>(this));
  RegisterEvent(Events::Game::OnClickPlayInSelectPropsDialog,
                EventHandler::Of<&GameController::OnClickPlayInSelectPropsDialog>(this));
  RegisterEvent(Events::Game::OnSelectSkin, EventHandler::Of<&GameController::OnSelectSkin>(this));
  RegisterEvent(Events::Game::PreparePerfectTap, EventHandler::Of<&GameController::PreparePerfectTap>(this));
  RegisterEvent(Events::Game::HelpPlayerThrowAtRightDir,
                EventHandler::Of<&GameController::HelpPlayerThrowAtRightDir>(this));
  RegisterEvent(Events::Game::RemindUserToHookNode, EventHandler::Of<&GameController::RemindUserToHookNode>(this));
}

void GameController::Start() {
  FitCameraAndEdges();
  ConfigGuideCircle();
  CustomConfig::Instance().OnGameBegin();
  InitProps();
  InitLevel();
  InitBallSkin();
  // Must come before InitPopupDialogs, which may change it to StandBy; the other way round the
  // level would run behind an open dialog.
  CurrentGameStatus = GameStatus::Playing;
  InitPopupDialogs();
  // The first hook needs no touch. The delay does not look at the status, so the event also goes
  // out while a pop-up holds the level in StandBy.
  StartRoutine(
      CoroutineHelper::CoroutineDelay(kTune.firstHookDelay, [] { Publish(Events::Ball::FindAndConnectTarget); }));
  Publish(Events::Ads::LevelBegin);
  Publish(Events::Game::RegisterGameController, this);
}

void GameController::FitCameraAndEdges() const {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    Log::e("GameController: no main camera; the view and the edges keep their scene places");
    return;
  }
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  camera->SetOrthographicSize(LevelStart::CameraHalfHeight(CameraSizeAtReference, width, height));
  // Read back from the camera, so the edges fit the size it really has. The side edges then stand
  // at equal distances from x = 0, kEdgeOutside beyond the view.
  const float half = camera->orthographicSize();
  const float w = LevelStart::HalfViewWidth(half, width, height) + LevelStart::kEdgeOutside;
  if (RightEdge != nullptr) RightEdge->transform().SetPosition({w, 0.0f});
  if (LeftEdge != nullptr) LeftEdge->transform().SetPosition({-w, 0.0f});
  // A local position, unlike the side edges: it counts from the parent. IsPositionOut reads the
  // resulting world height afresh, so the fall line moves whenever that parent does.
  if (BottomEdge != nullptr) BottomEdge->transform().SetLocalPosition({0.0f, -half});
}

void GameController::ConfigGuideCircle() const {
  GlobalConfig::PerfectAngle = PerfectAngleFormula::Compute(Config().Mode, Config().LevelIndex);
  Log::i("angle " + CustomConfig::FloatText(GlobalConfig::PerfectAngle / 2.0f));
  // The angle is already stored in GlobalConfig by now, so a scene without a guide circle still
  // has it. The first part alone takes the angle; other parts keep theirs.
  if (GuideCircleRef == nullptr || GuideCircleRef->GuideCircleParts.empty()) return;
  GuideCircleRef->GuideCircleParts.front().Angle = GlobalConfig::PerfectAngle;
  GuideCircleRef->RefreshGuideCircleParts();
}

void GameController::InitProps() const {
  GameSceneConfig& config = Config();
  // Reset before the check, so that props switched on for an earlier level are cleared even where
  // this level allows none. A level in both ranges below publishes twice, the second time with
  // both props on.
  config.ResetPropsStatus();
  if (!LevelStart::CanThisLevelUseProps(config)) return;
  if (LevelStart::InRange(config.LevelIndex, GlobalConfig::AutoUseGuidanceLevel)) {
    config.PropsStatus[PropsType::Guide] = true;
    Publish(Events::Game::RefreshPropsUseStatus, config.PropsStatus);
  }
  if (LevelStart::InRange(config.LevelIndex, GlobalConfig::AutoUseSlowDownLevel)) {
    config.PropsStatus[PropsType::Slow] = true;
    Publish(Events::Game::RefreshPropsUseStatus, config.PropsStatus);
  }
}

void GameController::InitLevel() {
  const GameSceneConfig& config = Config();
  if (IsChallenge()) {
    Publish(Events::Analytics::LevelStart, config.ChallengeLevelConfig.LevelIndex);
    Publish(Events::Game::SetPerfectAngleStatus, true);
    InitChallengeModeMap();
    return;
  }
  Publish(Events::Analytics::LevelStart, std::to_string(config.LevelIndex));
  if (LevelStart::CountsPerfectReleases(config)) Publish(Events::Game::SetPerfectAngleStatus, true);
  InitLevelModeMap();
  // StopBecauseOfDir reads this flag: on level 1 its pause shows the text without the finger.
  if (config.LevelIndex == 1) NeedShowFingerAniWhenDirWrong = false;
}

void GameController::InitLevelModeMap() const {
  const GameSceneConfig& config = Config();
  Publish(Events::Game::InitTutorials, config.LevelIndex);
  Publish(Events::Map::InitLevelModeMap, config.LevelConfig);
  // The limit itself still counts as plain: if it were 3, level 3 would keep the scene's
  // background and level 4 would be the first to draw one.
  if (config.LevelIndex > kTune.plainBackgroundLevels) Publish(Events::Game::RandomGameBg);
}

void GameController::InitChallengeModeMap() const {
  Publish(Events::Map::InitChallengeModeMap, Config().ChallengeLevelConfig);
  Publish(Events::Game::RandomGameBg);
}

// Used at the start and again after a skin is chosen, so it reads the stored id anew. An empty id
// means no choice and is silent; an id the table lacks is logged. In both cases no event goes out
// and the ball keeps its look.
void GameController::InitBallSkin() const {
  const std::string id = GameDataManager::Instance().GetStringValue(Key::CurrentBallSkin);
  if (id.empty()) return;
  const BallSkin* skin = GameSkinManager::Instance().BallSkins.FindSkin(id);
  if (skin == nullptr) {
    Log::e(std::string(Key::CurrentBallSkin) + " names " + engine::log::Quoted(id) +
           ", which the skin table lacks; the ball keeps its look");
    return;
  }
  Publish(Events::Ball::InitSkin, skin);
}

// The highlight goes first when both pop-ups are due. The level then stays in StandBy through the
// whole chain: the highlight finishes, OnLevelModeHighlightFinish asks about the props again and
// opens that dialog, and its play button leads to BeginPlayAfterPopup.
void GameController::InitPopupDialogs() {
  const GameSceneConfig& config = Config();
  const bool props = LevelStart::NeedShowSelectPropsDialog(config);
  const bool highlight = LevelStart::HasLevelContentHighlight(config);
  if (highlight) Publish(Events::Game::ShowLevelContentHighlight);
  if (props && !highlight) Publish(Events::Game::ShowSelectPropsDialog);
  if (props || highlight) CurrentGameStatus = GameStatus::StandBy;
}

void GameController::OnMapInitFinish(const Map& built) {
  // Until this is set, CheckBallPosition reports no progress.
  CurrentMap = built;
  if (Destination == nullptr) return;
  engine::Transform& des = Destination->transform();
  des.SetLocalPosition({des.position().x, built.MapLength});
  Destination->SetActive(true);
  // After the destination has moved, because the confetti takes its height from it.
  InitConfetti();
}

void GameController::InitConfetti() const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || Destination == nullptr) return;
  const float w =
      LevelStart::HalfViewWidth(camera->orthographicSize(), engine::Screen::width(), engine::Screen::height());
  const float y = Destination->transform().position().y;
  if (ConfettiLeft != nullptr) ConfettiLeft->transform().SetPosition({-w, y});
  if (ConfettiRight != nullptr) ConfettiRight->transform().SetPosition({w, y});
}

void GameController::PlayConfetti() const {
  SetActive(ConfettiLeft, true);
  SetActive(ConfettiRight, true);
}

// ---- leaving the pop-ups -----------------------------------------------------------------

void GameController::BeginPlayAfterPopup() {
  // The menu buttons return together with play and stay until OnFirstTouch hides them.
  CurrentGameStatus = GameStatus::Playing;
  ShowMenuButtons(true);
}

void GameController::OnLevelModeHighlightFinish() {
  if (LevelStart::NeedShowSelectPropsDialog(Config())) {
    Publish(Events::Game::ShowSelectPropsDialog);
    return;
  }
  BeginPlayAfterPopup();
}

void GameController::OnClickPlayInSelectPropsDialog() { BeginPlayAfterPopup(); }

// ---- play --------------------------------------------------------------------------------

void GameController::Update() {
  // In StandBy, Fail and Win neither touches nor the clock run. UsedTime is what a challenge win
  // is judged by, so waiting at a pop-up does not count against the player.
  if (CurrentGameStatus != GameStatus::Playing) return;
  PlayerInput.touchInput();
  UsedTime += engine::Time::deltaTime();
  Publish(Events::Game::UpdateUsedTime, UsedTime);
}

void GameController::RegisterBall(Ball* ball) { BallRef = ball; }

void GameController::OnPlayerTouchDown() {
  Publish(Events::Ball::OnAction);
  if (IsFirstTouch) OnFirstTouch();
}

void GameController::OnFirstTouch() {
  // Happens once per controller. A request to remind the player about hooking has to arrive before
  // this touch, since the flag is looked at here and not later.
  IsFirstTouch = false;
  ShowMenuButtons(false);
  SetBallLineMaxLength();
  if (NeedRemindUserToHookNode) StartRoutine(RemindHookCheck());
}

void GameController::SetBallLineMaxLength() const {
  Publish(Events::Ball::SetBallLineMaxLength, CustomConfig::Instance().GetBallLineMaxLength(Config().Mode));
}

// The pulse of the play checks. An update without a ball falls back on the registered one, and an
// update that brings a ball registers it if none is known, because the two checks at the end need
// BallRef. The position is stored before them, as IsBallOut works from the stored one.
void GameController::CheckBallPosition(Ball* ball) {
  if (ball == nullptr) ball = BallRef;
  if (ball == nullptr) return;
  const Vec2 at = ball->transform().position();
  if (CurrentMap) {
    // Progress does not go back and stops at 1. With a map length of 40, a ball at 10 gives 0.25,
    // dropping to 6 keeps 0.25, and 44 gives 1. A length of 0 is skipped to avoid the division.
    if (CurrentMap->MapLength > 0.0f) Progress = std::min(1.0f, std::max(Progress, at.y / CurrentMap->MapLength));
    Publish(Events::Game::UpdateProgress, Progress);
  }
  CurrentBallPosition = at;
  if (BallRef == nullptr) BallRef = ball;
  CheckFail();
  FindAndHighLightNode();
}

// Without a bottom edge no position counts as out, so the level cannot be lost by falling.
bool GameController::IsPositionOut(Vec2 position) const {
  return BottomEdge != nullptr && position.y < BottomEdge->transform().position().y;
}

bool GameController::IsBallOut() const {
  if (!IsPositionOut(CurrentBallPosition)) return false;
  assert(BallRef != nullptr && "the fall check runs only on a ball's position update");
  // A hooked ball below the edge can still swing back up, so it is not lost. The exception is a
  // ball hanging on an unstable node that is itself falling.
  if (!BallRef->Connected()) return true;
  const Node* node = BallRef->ConnectedNode();
  return node != nullptr && node->Type == NodeType::Unstable && node->isFalling;
}

void GameController::CheckFail() {
  // The perfect-tap release leaves the level in StandBy; a ball that misses with it must
  // still be able to fall out, or the level could never be finished.
  const bool watching = CurrentGameStatus == GameStatus::Playing ||
                        (CurrentGameStatus == GameStatus::StandBy && AwaitingPerfectTapOutcome);
  if (!watching) return;
  // Step is told the ball's state on each watched update, also when the ball is inside the view,
  // and the loss follows only when it returns true.
  if (!Fall.Step(IsBallOut(), engine::Time::deltaTime())) return;
  // Cleared here too: a fall that nobody answers must not fire again every frame.
  Fall.Reset();
  // Cleared before OnFail, which may start a restart wait. That wait is StandBy too, and with the
  // flag still set it would be watched for a fall.
  AwaitingPerfectTapOutcome = false;
  OnFail(FailReason::BallFarFromNode);
}

void GameController::FindAndHighLightNode() {
  assert(BallRef != nullptr && "the highlight follows a ball's position update");
  if (BallRef->Connected()) {
    if (HighLightNode != nullptr) HighLightNode->SetHighLight(false);
    return;
  }
  Node* node = BallRef->FindConnectTarget();
  // With no target found, the last highlighted node keeps its light until another takes over or
  // the ball hooks.
  if (node == nullptr) return;
  if (HighLightNode != nullptr && HighLightNode != node) HighLightNode->SetHighLight(false);
  HighLightNode = node;
  node->SetHighLight(true);
}

void GameController::OnBallConnectNode() {
  if (GameDataManager::Instance().GetBoolValue(Key::IsVibratorOn)) TaziUtil::Vibrator(kTune.vibrateMilliseconds);
  IsBallInAir = false;
  // A hook ends the flight, so the direction watch started by the release has nothing left to
  // judge.
  if (IncorrectDirCheckRoutine.IsRunning()) StopRoutine(IncorrectDirCheckRoutine);
  IncorrectDirCheckRoutine = {};
}

void GameController::OnBallReleaseConnectedTarget() {
  IsBallInAir = true;
  if (!NeedHelpPlayerThrowAtRightDir) return;
  // A release that follows another without a hook between them replaces the watch, so two never
  // run together.
  if (IncorrectDirCheckRoutine.IsRunning()) StopRoutine(IncorrectDirCheckRoutine);
  IncorrectDirCheckRoutine = StartRoutine(IncorrectDirCheck());
}

void GameController::OnCollectKey() {
  if (CurrentGameStatus != GameStatus::Playing) return;
  ++CollectedKeyCount;
  Publish(Events::Game::UpdateCollectedKeys, CollectedKeyCount);
}

void GameController::OnSelectSkin() { InitBallSkin(); }

void GameController::OnSetSlowDownStatus(bool on) { SetSlowDownStatus(on); }

void GameController::SetSlowDownStatus(bool on) {
  if (on) {
    // A repeated request must not write the time scale again: during a help pause the scale is 0,
    // and writing it would end the pause.
    if (Slowing) return;
    Slowing = true;
    engine::Time::SetTimeScale(GlobalConfig::BecomeSlowScale);
    // The physics step shrinks by the same factor as time, so the steps per real second stay the
    // same. With 50 steps and a scale of 0.5, the step goes from 0.02 to 0.01.
    engine::Time::SetFixedDeltaTime(GlobalConfig::BecomeSlowScale / kTune.physicsStepsPerSecond);
    engine::Time::SetTargetFrameRate(kTune.slowMotionFrameRate);
    return;
  }
  Slowing = false;
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetTargetFrameRate(kTune.frameRate);
  engine::Time::SetFixedDeltaTime(1.0f / kTune.physicsStepsPerSecond);
}

void GameController::ResumeTime() const {
  // A help pause taken in slow motion gives the slow motion back, not full speed.
  engine::Time::SetTimeScale(Slowing ? GlobalConfig::BecomeSlowScale : 1.0f);
}

// ---- taps that end a pause ---------------------------------------------------------------

void GameController::OnTapTopInputLayer() {
  if (!OnTapTopInputLayerAction) return;
  // Cleared before it runs, so the action may leave a new one behind.
  std::function<void()> action = std::move(OnTapTopInputLayerAction);
  // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
  // the next tap could run the action again.
  OnTapTopInputLayerAction = nullptr;
  action();
}

// StandBy stops Update from reading touches, so the release comes from the stored tap action. The
// status stays StandBy afterwards: AwaitingPerfectTapOutcome lets CheckFail see a miss, and
// OnBallArriveDes accepts an arrival from StandBy. Fall is reset so that nothing gathered before
// the tap counts.
void GameController::PreparePerfectTap() {
  CurrentGameStatus = GameStatus::StandBy;
  OnTapTopInputLayerAction = [this] {
    ResumeTime();
    AwaitingPerfectTapOutcome = true;
    Fall.Reset();
    Publish(Events::Ball::OnAction);
  };
}

// Takes effect at the next release; a flight already under way is not watched.
void GameController::HelpPlayerThrowAtRightDir() { NeedHelpPlayerThrowAtRightDir = true; }

void GameController::RemindUserToHookNode() { NeedRemindUserToHookNode = true; }

// Watches one flight, frame by frame, from the frame after the release. It ends by itself after
// giving help, when there is nothing left to judge, or on a win; a new hook stops it from outside.
engine::Routine GameController::IncorrectDirCheck() {
  co_await engine::NextFrame();
  for (;;) {
    const Node* target = nullptr;
    const DirCheck seen = CheckThrowDirection(target);
    if (seen == DirCheck::Wrong) {
      // Not null here, since CheckThrowDirection returns Wrong only after it has found a node. The
      // list is used to compare pointers, not to reach the nodes.
      HelpedTowards.push_back(target);
      StopBecauseOfDir();
    }
    if (seen != DirCheck::Watching || CurrentGameStatus == GameStatus::Win) break;
    co_await engine::NextFrame();
  }
  IncorrectDirCheckRoutine = {};
}

GameController::DirCheck GameController::CheckThrowDirection(const Node*& target) const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || BallRef == nullptr) return DirCheck::Done;
  // Below the bottom of the view the throw is over, and the fall check takes it from there.
  if (CurrentBallPosition.y < camera->transform().position().y - camera->orthographicSize()) return DirCheck::Done;
  const Node* node = BallRef->FindConnectTarget();
  target = node;
  if (node == nullptr) return DirCheck::Done;
  // The help throws at a node once: low in a level started again on the spot every release
  // is below its height, and throwing the ball back at the hooks it had just left stopped the
  // game after every release, a loop the player could not leave.
  if (std::find(HelpedTowards.begin(), HelpedTowards.end(), node) != HelpedTowards.end()) return DirCheck::Watching;
  const float distance = Vec2::Distance(node->transform().position(), CurrentBallPosition);
  // Both must hold: far from the target and still low. With limits of 3 for the distance and 2 for
  // the height, a ball at height 1 and 4 away from its node is wrong, while at height 2.5 it is
  // only watched further.
  if (distance > kTune.helpNodeDistance && CurrentBallPosition.y < kTune.helpBallY) return DirCheck::Wrong;
  return DirCheck::Watching;
}

// The status stays Playing; time alone stops. The tap action gives time back before it passes the
// tap on to the ball. There is one slot for such an action, so a new pause replaces one still
// waiting.
void GameController::StopBecauseOfDir() {
  engine::Time::SetTimeScale(0.0f);
  PublishText(Events::Game::SetBeginingMessage, "help_throw_des_2");
  if (NeedShowFingerAniWhenDirWrong) Publish(Events::Game::SetFingerAni, true);
  Publish(Events::Game::ShowTopInputLayer);
  OnTapTopInputLayerAction = [this] {
    ResumeTime();
    Publish(Events::Game::SetFingerAni, false);
    Publish(Events::Ball::OnAction);
    PublishText(Events::Game::SetBeginingMessage, "help_throw_des_1");
  };
}

// Started by the first touch and shown once, at the first moment the ball is both high enough and
// off its hook. Its handle is not kept, so hooking a node does not stop it.
engine::Routine GameController::RemindHookCheck() {
  co_await engine::NextFrame();
  while (!(CurrentBallPosition.y > kTune.remindBallY && IsBallInAir)) co_await engine::NextFrame();
  Publish(Events::Game::ShowTutorialForLineRangeDialog);
  StopToRemind();
}

void GameController::StopToRemind() {
  engine::Time::SetTimeScale(0.0f);
  PublishText(Events::Game::SetBeginingMessage, "remind_hook_des_2");
  OnTapTopInputLayerAction = [this] {
    ResumeTime();
    // The tap leads back to Playing from whatever status the level had by then.
    CurrentGameStatus = GameStatus::Playing;
    Publish(Events::Game::SetFingerAni, false);
    Publish(Events::Ball::OnAction);
    PublishText(Events::Game::SetBeginingMessage, "help_throw_des_1");
  };
}

// ---- loss, restart and continue ----------------------------------------------------------

float GameController::CameraY() {
  // GameCamera does not follow the ball down, so this height tells how far the attempt has
  // climbed, not where the ball fell to.
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->transform().position().y : 0.0f;
}

void GameController::EnableLeftRightEdges(bool enable) const {
  SetActive(LeftEdge, enable);
  SetActive(RightEdge, enable);
}

void GameController::SwitchEdgesOffForATeleport() {
  EnableLeftRightEdges(false);
  StartRoutine(CoroutineHelper::CoroutineDelay(kTune.edgesOffSeconds, [this] { EnableLeftRightEdges(true); }));
}

// The camera's height is asked first, whatever the reason. Below earlyCameraY the attempt goes on
// at once, with no change of status and no counted failure. Higher up, a challenge level or
// missing keys end in a full loss; a plain fall in level mode restarts from the beginning.
void GameController::OnFail(FailReason reason) {
  if (CameraY() < kTune.earlyCameraY) {
    Publish(Events::Game::ContinueDirectly);
    SwitchEdgesOffForATeleport();
    return;
  }
  if (IsChallenge() || reason == FailReason::NotEnoughKeys) {
    GameFail(reason);
    return;
  }
  GameFailButCanRestartAtOnce();
}

void GameController::GameFail(FailReason reason) {
  // Set before the event, so that its handlers already find the level lost. Failures in challenge
  // mode are not added to the stored count.
  CurrentGameStatus = GameStatus::Fail;
  Publish(Events::Game::Fail, PayloadTable{{"FailReason", reason}, {"ContinueCount", ContinueCount}});
  if (!IsChallenge()) AddFailCount();
}

void GameController::AddFailCount() const {
  GameDataManager& data = GameDataManager::Instance();
  data.AddIntValue(Key::CurrentLevelFailCount, 1);
}

void GameController::GameFailButCanRestartAtOnce() {
  // OnFail comes here from earlyCameraY upwards, so this is false just at the exact limit. If that
  // were 2, a camera at 2.1 would count the failure and one at 2 would restart uncounted.
  const bool counted = CameraY() > kTune.earlyCameraY;  // read before the camera glides back
  CurrentGameStatus = GameStatus::StandBy;
  HelpedTowards.clear();  // each attempt may be helped again
  Publish(Events::Game::ResetCamera);
  if (BallRef != nullptr) BallRef->gameObject().SetActive(false);
  StartRoutine(CoroutineHelper::CoroutineDelay(kTune.restartDelay, [this] { FinishRestart(); }));
  if (!counted) return;
  AddFailCount();
  Publish(Events::Game::InitSkipButton);
}

void GameController::FinishRestart() {
  // An arrival during the wait has already decided the level.
  if (CurrentGameStatus != GameStatus::StandBy) return;
  Fall.Reset();
  if (BallRef != nullptr) BallRef->gameObject().SetActive(true);
  Publish(Events::Ball::ReviveFromStartPosition);
  // Set after the revive event, so a position update sent while the ball is being put back is not
  // yet checked for a fall.
  CurrentGameStatus = GameStatus::Playing;
  Publish(Events::Game::SetFingerAni, true);
  SwitchEdgesOffForATeleport();
  CustomConfig::Instance().OnGameRestart();
  // Sent again after OnGameRestart, so the ball gets the length CustomConfig gives for the new
  // attempt.
  SetBallLineMaxLength();
}

// The status is left alone until the delay ends. After a full loss that is Fail, so touches, the
// clock and the fall check rest meanwhile. UsedTime, Progress and the collected keys carry on, and
// ContinueCount goes out with the next Fail event.
void GameController::ContinueGame() {
  SwitchEdgesOffForATeleport();
  Fall.Reset();
  Publish(Events::Game::MakeBottomObstaclesFall);
  ++ContinueCount;
  StartRoutine(CoroutineHelper::CoroutineDelay(kTune.continueDelay, [this] {
    // A win inside the delay stays a win.
    if (CurrentGameStatus != GameStatus::Win) CurrentGameStatus = GameStatus::Playing;
  }));
}

// ---- arrival and wins --------------------------------------------------------------------

void GameController::OnBallArriveDes() {
  // A level already decided ignores further arrivals; a second win would advance NextLevel twice.
  // StandBy is let through for the perfect tap and the restart wait.
  if (CurrentGameStatus == GameStatus::Fail || CurrentGameStatus == GameStatus::Win) return;
  if (IsChallenge()) {
    OnChanllengeWin();
    return;
  }
  const GameSceneConfig& config = Config();
  if (LevelStart::IsKeysLevel(config)) {
    const std::string& text = config.LevelConfig.ExtraData;
    int needed = 0;
    // The whole text must be a number: "12" asks for 12 keys, while an empty text, "+3" and "12a"
    // are refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), needed);
    if (ec != std::errc() || end != text.data() + text.size()) {
      Log::e("level " + std::to_string(config.LevelIndex) + ": the keys needed (level_extra_data \"" + text +
             "\") is not a whole number; the arrival wins");
      // Needed because "12a" gives no error code and leaves 12 behind; with 0 the comparison below
      // lets the arrival win.
      needed = 0;
    }
    if (CollectedKeyCount < needed) {
      OnFail(FailReason::NotEnoughKeys);
      return;
    }
  }
  OnCommonWin();
}

void GameController::OnCommonWin() {
  CurrentGameStatus = GameStatus::Win;
  // The next level is stored before Win goes out, so its handlers can already read it. The fail
  // count is cleared only after that event.
  HandleNextLevelData();
  PlayConfetti();
  Publish(Events::Game::Win);
  const int level = Config().LevelIndex;
  Publish(Events::Analytics::LevelComplete, std::to_string(level));
  if (level <= kTune.basicLevelCount) {
    Publish(Events::Analytics::CommonEvent, "Game_FinishBasicLevel-" + std::to_string(level));
  }
  GameDataManager::Instance().SetIntValue(Key::CurrentLevelFailCount, 0);
  CustomConfig::Instance().OnGameFinish();
}

void GameController::HandleNextLevelData() const {
  GameDataManager& data = GameDataManager::Instance();
  const int next = data.AddIntValue(Key::NextLevel, 1);
  // Tested for equality, so later wins do not set a mark the player has already dealt with. With
  // an unlock level of 10, the mark is set when next is 11.
  if (next == LevelsManager::Instance().ChallengeModeUnlockLevel + 1) data.SetIntValue(Key::ShowChallengeRedPoint, 1);
  if (next == kTune.skinStoreHintLevel) data.SetIntValue(Key::ShowSkinStoreRedPoint, 1);
}

void GameController::OnChanllengeWin() {
  CurrentGameStatus = GameStatus::Win;
  const std::string& index = Config().ChallengeLevelConfig.LevelIndex;
  // UsedTime is compared with the stored time before that is overwritten. The refresh of the
  // challenge items comes last, when the new best is in place. NextLevel and the fail count belong
  // to level mode and are not touched.
  if (ChallengeBestTime::IsNewBest(ChallengeBestTime::Stored(index), UsedTime)) {
    Publish(Events::Game::NewScoreInChallenge);
    GameDataManager::Instance().SetStringValue(ChallengeBestTime::Key(index), ChallengeBestTime::Format(UsedTime));
  }
  PlayConfetti();
  Publish(Events::Game::Win);
  Publish(Events::Analytics::LevelComplete, index);
  Publish(Events::GlobalCanvas::RefreshChallengeItems);
}
