/*
 * Turns the release of a node into a reward. Bus handlers supply the ball, the controller and the
 * two level flags, and OnBallReleaseConnectedTarget then picks a boost or a word of praise.
 * PersistBallUpSpeed carries the boost: MakeBallDiffrent sets it, FixedUpdate applies it at each
 * physics step, and StopFireRay clears it when the timer runs out, a new hook is made or the bus
 * asks.
 */
#include "level/GameRewardManager.h"

#include <string>
#include <utility>

#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "data/GameLanguagesManager.h"
#include "data/GlobalConfig.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Seconds.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"
#include "level/GameController.h"
#include "level/ReleaseRating.h"

using Events = MessageSystemEvents;

namespace {}  // namespace

void GameRewardManager::Awake() {
  RegisterEvent(Events::Ball::OnReleaseConnectedTarget,
                EventHandler::Of<&GameRewardManager::OnBallReleaseConnectedTarget>(this));
  RegisterEvent(Events::Ball::RegisterBall, EventHandler::Of<&GameRewardManager::RegisterBall>(this));
  RegisterEvent(Events::Game::RegisterGameController,
                EventHandler::Of<&GameRewardManager::RegisterGameController>(this));
  RegisterEvent(Events::Game::SetPerfectAngleStatus, EventHandler::Of<&GameRewardManager::SetPerfectAngleStatus>(this));
  RegisterEvent(Events::Game::PreparePerfectTap, EventHandler::Of<&GameRewardManager::PreparePerfectTap>(this));
  RegisterEvent(Events::Ball::OnFindAndConnectTarget,
                EventHandler::Of<&GameRewardManager::OnFindAndConnectTarget>(this));
  RegisterEvent(Events::Ball::StopFireRay, EventHandler::Of<&GameRewardManager::StopFireRay>(this));
}

void GameRewardManager::FixedUpdate() {
  // Zero or less means no boost, and the ball is left to physics. During a boost the whole
  // velocity is overwritten, so gravity and sideways drift do not build up.
  if (PersistBallUpSpeed <= 0.0f || BallRef == nullptr || BallRef->BallRigidbody == nullptr) return;
  BallRef->BallRigidbody->SetVelocity({0.0f, PersistBallUpSpeed});
}

void GameRewardManager::RegisterBall(Ball* ball) { BallRef = ball; }

void GameRewardManager::RegisterGameController(GameController* controller) { GameControllerRef = controller; }

void GameRewardManager::SetPerfectAngleStatus(bool on) { EnablePerfect = on; }

void GameRewardManager::PreparePerfectTap() { IsPerfectTapLevel = true; }

void GameRewardManager::OnFindAndConnectTarget() { StopFireRay(); }

void GameRewardManager::OnBallReleaseConnectedTarget(float angle) {
  // With the perfect sector off, PerfectCount stays as it was; a miss while it is on ends the
  // streak.
  if (!EnablePerfect) {
    Publish(Events::Sound::PlayThrowOutSound, false);
    DealNotPerfectText(angle);
    return;
  }
  if (IsPerfect(angle)) {
    DealPerfectAngle();
    return;
  }
  PerfectCount = 0;
  Publish(Events::Sound::PlayThrowOutSound, false);
  DealNotPerfectText(angle);
}

// A missing ball is not perfect, and MakeBallDiffrent relies on that, as it uses BallRef
// unchecked. A missing controller merely skips the bottom-edge test.
bool GameRewardManager::IsPerfect(float angle) const {
  if (BallRef == nullptr) return false;
  if (GameControllerRef != nullptr && GameControllerRef->IsPositionOut(BallRef->transform().position())) return false;
  return ReleaseRating::IsPerfectAngle(angle, GlobalConfig::PerfectAngle) && !BallRef->PreparingAcce;
}

void GameRewardManager::DealPerfectAngle() {
  // Counted before the text is built, so the first perfect of a streak passes 1 to PerfectText.
  ++PerfectCount;
  ShowRewardTextOnBallForPerfect();
  MakeBallDiffrent();
  Publish(Events::Sound::PlayThrowOutSound, true);
  Publish(Events::Analytics::CommonEvent, std::string("PerfectAngle"));
}

void GameRewardManager::DealNotPerfectText(float angle) const {
  const std::string_view id = ReleaseRating::PraiseTextId(angle);
  if (id.empty()) return;
  Publish(Events::Ball::GenerateRewardTextOnBall, GameLanguagesManager::Instance().GetTextByTextID(id));
}

void GameRewardManager::ShowRewardTextOnBallForPerfect() const {
  const std::string& word = GameLanguagesManager::Instance().GetTextByTextID("perfect");
  Publish(Events::Ball::GenerateRewardTextOnBall, ReleaseRating::PerfectText(word, PerfectCount));
}

void GameRewardManager::MakeBallDiffrent() {
  engine::Rigidbody2D* body = BallRef->BallRigidbody;
  BallRef->transform().SetRotation(0.0f);
  if (body != nullptr) body->SetAngularVelocity(0.0f);
  const float speed = body != nullptr ? body->velocity().Length() : 0.0f;
  // A release at speed 8 rises at 1.5 * 8 = 12; in a perfect-tap level it is 20 whatever the speed
  // was.
  PersistBallUpSpeed = IsPerfectTapLevel ? kPerfectTapBoostSpeed : kBoostFactor * speed;
  BallRef->IsPerfecting = true;
  Publish(Events::BallEffect::StartFireRay, kFireRayScale);
  StartRoutine(StopBoostLater());
}

engine::Routine GameRewardManager::StopBoostLater() {
  co_await engine::Seconds(kBoostSeconds);
  // A boost that a hook or the bus has already ended has cleared IsPerfecting, so its timer does
  // not publish the stop again.
  if (BallRef != nullptr && BallRef->IsPerfecting) StopFireRay();
}

// Runs on every hook, boost or not, so it has to stay harmless when repeated.
void GameRewardManager::StopFireRay() {
  Publish(Events::BallEffect::StopFireRay);
  PersistBallUpSpeed = -1.0f;
  if (BallRef != nullptr) BallRef->IsPerfecting = false;
}
