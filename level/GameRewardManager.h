#pragma once
// Rates every release of a node. A release inside the level's perfect sector (and above the
// bottom edge, with no speed area about to launch the ball) is a perfect: the ball shoots
// straight up at a boosted constant speed for up to a second with the fire ray, and a
// perfect text with the streak pops up. Other releases earn "good", "not_bad" or nothing.
#include "core/MessageSystemBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Cloneable.h"

class Ball;
class GameController;

class GameRewardManager : public engine::Cloneable<GameRewardManager, MessageSystemBehaviour> {
 public:
  static constexpr float kBoostSeconds = 1.0f;
  static constexpr float kBoostFactor = 1.5f;
  static constexpr float kPerfectTapBoostSpeed = 20.0f;
  static constexpr float kFireRayScale = 0.7f;

  bool EnablePerfect = false;
  int PerfectCount = 0;
  float PersistBallUpSpeed = -1.0f;  // above 0: the ball's forced upward speed
  Ball* BallRef = nullptr;
  GameController* GameControllerRef = nullptr;
  bool IsPerfectTapLevel = false;

  GameRewardManager() = default;
  // A copy starts its own level: no streak, no boost, no references yet.
  GameRewardManager(const GameRewardManager& other)
      : engine::Cloneable<GameRewardManager, MessageSystemBehaviour>(other) {}

  void Awake() override;
  void FixedUpdate() override;

  // Bus handlers.
  void OnBallReleaseConnectedTarget(float angle);
  void RegisterBall(Ball* ball);
  void RegisterGameController(GameController* controller);
  void SetPerfectAngleStatus(bool on);
  void PreparePerfectTap();
  void OnFindAndConnectTarget();
  void StopFireRay();

 private:
  bool IsPerfect(float angle) const;
  void DealPerfectAngle();
  void DealNotPerfectText(float angle) const;
  void ShowRewardTextOnBallForPerfect() const;
  void MakeBallDiffrent();
  engine::Routine StopBoostLater();
};
