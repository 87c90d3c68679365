#pragma once
// The rules of one level, from its start to a win or a loss. One per game scene: it fits the
// camera and edges, prepares props, map, skin and pop-ups, turns touches into the ball's
// action, follows the ball (progress, falls, the node a tap would hook), switches slow
// motion and runs the beginner helps that freeze the game until a tap. A fall early in a
// level is forgiven, a later one in level mode restarts the level on the spot; a lost
// challenge (or a keys level reached short of keys) goes to the fail panel.
#include <functional>
#include <optional>
#include <vector>

#include "core/MessageSystemBehaviour.h"
#include "data/GameStatus.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "gameplay/InputHelper.h"
#include "level/FallCheck.h"
#include "level/GameFailReason.h"
#include "level/Map.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
class Ball;
class GuideCircle;
class Node;

class GameController : public engine::Cloneable<GameController, MessageSystemBehaviour> {
 public:
  using FailReason = GameFailReason;

  // Set in the scene.
  engine::GameObject* LeftEdge = nullptr;
  engine::GameObject* RightEdge = nullptr;
  engine::GameObject* BottomEdge = nullptr;    // a child of the camera
  engine::GameObject* Destination = nullptr;   // inactive until the map is built
  engine::GameObject* ConfettiLeft = nullptr;  // inactive until a win
  engine::GameObject* ConfettiRight = nullptr;
  GuideCircle* GuideCircleRef = nullptr;
  float CameraSizeAtReference = 5.4133333f;  // the camera's half-height on a 1624 x 750 screen

  GameStatus CurrentGameStatus = GameStatus::StandBy;
  InputHelper PlayerInput;
  int ContinueCount = 0;
  Ball* BallRef = nullptr;
  bool IsFirstTouch = true;
  bool NeedHelpPlayerThrowAtRightDir = false;
  bool NeedRemindUserToHookNode = false;
  engine::RoutineHandle IncorrectDirCheckRoutine;
  // Nodes the wrong-direction help has thrown at; compared, never followed (they may be gone).
  std::vector<const Node*> HelpedTowards;
  float UsedTime = 0.0f;
  FallCheck Fall;  // BallOutTime
  Node* HighLightNode = nullptr;
  float Progress = 0.0f;
  engine::Vec2 CurrentBallPosition{};
  bool IsBallInAir = false;
  int CollectedKeyCount = 0;
  bool Slowing = false;
  std::optional<Map> CurrentMap;
  std::function<void()> OnTapTopInputLayerAction;
  bool NeedShowFingerAniWhenDirWrong = true;
  // The perfect-tap release has been made: the level waits in StandBy for its outcome.
  bool AwaitingPerfectTapOutcome = false;

  GameController() = default;
  // A copy makes its own input callbacks and routines when it wakes.
  GameController(const GameController& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Bound to controls in the scene.
  void OnTapTopInputLayer();
  void OnClickOKInGameOperationTutorial() { NeedShowFingerAniWhenDirWrong = true; }

  // The position is below the bottom edge.
  bool IsPositionOut(engine::Vec2 position) const;
  void SetSlowDownStatus(bool on);
  void SetBallLineMaxLength() const;
  void OnFail(FailReason reason);
  void PlayConfetti() const;

  // Bus handlers.
  void RegisterBall(Ball* ball);
  void CheckBallPosition(Ball* ball);
  void OnMapInitFinish(const Map& built);
  void OnBallArriveDes();
  void ContinueGame();
  void OnBallConnectNode();
  void OnBallReleaseConnectedTarget();
  void OnSetSlowDownStatus(bool on);
  void OnCollectKey();
  void OnLevelModeHighlightFinish();
  void OnClickPlayInSelectPropsDialog();
  void OnSelectSkin();
  void PreparePerfectTap();
  void HelpPlayerThrowAtRightDir();
  void RemindUserToHookNode();

 private:
  // Level start.
  void FitCameraAndEdges() const;
  void ConfigGuideCircle() const;
  void InitProps() const;
  void InitLevel();
  void InitLevelModeMap() const;
  void InitChallengeModeMap() const;
  void InitBallSkin() const;
  void InitPopupDialogs();
  void InitConfetti() const;
  void BeginPlayAfterPopup();

  // Play.
  void OnPlayerTouchDown();
  void OnFirstTouch();
  bool IsBallOut() const;
  void CheckFail();
  void FindAndHighLightNode();
  void ResumeTime() const;

  // Helps.
  // What the wrong-direction check sees this frame: keep watching, a throw that will miss,
  // or nothing left to watch (ball below the view, no node to throw at).
  enum class DirCheck { Watching, Wrong, Done };
  engine::Routine IncorrectDirCheck();
  // `target`: the node a throw now would go for (Wrong: the one the help throws at).
  DirCheck CheckThrowDirection(const Node*& target) const;
  void StopBecauseOfDir();
  engine::Routine RemindHookCheck();
  void StopToRemind();

  // Endings.
  void EnableLeftRightEdges(bool enable) const;
  void SwitchEdgesOffForATeleport();
  void GameFail(FailReason reason);
  void GameFailButCanRestartAtOnce();
  void FinishRestart();
  void AddFailCount() const;
  void OnCommonWin();
  void HandleNextLevelData() const;
  void OnChanllengeWin();
  static float CameraY();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(
      &GameController::LeftEdge, &GameController::RightEdge, &GameController::BottomEdge, &GameController::Destination,
      &GameController::ConfettiLeft, &GameController::ConfettiRight, &GameController::GuideCircleRef);
};
