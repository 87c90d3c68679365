/*
 * Turns touches and the ball's position into Ball events, while reading the ball's own state
 * directly. Update polls the input first, then wraps the ball, checks whether it is out and moves
 * the highlight; without a BallRef only the input runs. A connect event sets hookedSinceRevive_,
 * and CheckOut uses that flag to choose between a revive and a reload of the scene.
 */
#include "scenes/playground/PlaygroundController.h"

#include <cmath>
#include <string>

#include "core/CoroutineHelper.h"
#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Time.h"
#include "gameplay/Ball.h"
#include "gameplay/Node.h"
#include "scenes/playground/PlaygroundScene.h"

using Events = MessageSystemEvents;

void PlaygroundController::Awake() {
  playerInput_.onTouchDown = [this](engine::Vec2) { OnPlayerTouchDown(); };
  RegisterEvent(Events::Ball::OnReleaseConnectedTarget,
                EventHandler::Of<&PlaygroundController::OnBallReleaseConnectedTarget>(this));
  RegisterEvent(Events::Ball::OnConnectNode, EventHandler::Of<&PlaygroundController::OnBallConnectNode>(this));
}

void PlaygroundController::Start() {
  if (Skin != nullptr) {
    EventManager::instance().notify(Events::Ball::InitSkin, Skin);
  }
  StartRoutine(CoroutineHelper::CoroutineDelay(
      kFirstHookDelay, [] { EventManager::instance().notify(Events::Ball::FindAndConnectTarget); }));
}

void PlaygroundController::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void PlaygroundController::Update() {
  playerInput_.touchInput();
  if (BallRef == nullptr) return;
  WrapAtTheSides();
  CheckOut();
  HighlightTarget();
}

void PlaygroundController::OnBallConnectNode() { hookedSinceRevive_ = true; }

// Moves a free ball by the full span between the edges, so its overshoot is kept. With a view 5
// wide the edge is 2.75: a ball at 2.8 lands at 2.8 - 5.5 = -2.7, inside the other edge, and does
// not wrap back.
void PlaygroundController::WrapAtTheSides() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || BallRef->Connected()) return;
  // Half the view's width and a quarter unit more, as the game's side edges stand.
  const float edge = camera->orthographicSize() * camera->aspect() + 0.25f;
  engine::Transform& ball = BallRef->transform();
  const engine::Vec2 at = ball.position();
  if (std::abs(at.x) <= edge) return;
  ball.SetPosition({at.x > 0 ? at.x - 2.0f * edge : at.x + 2.0f * edge, at.y});
  // Otherwise the trail would streak across the view from the old side to the new one.
  if (BallRef->Trail != nullptr) BallRef->Trail->Clear();
}

// The flag stays set, so repeated calls ask for one load; the reloaded scene builds a new
// controller.
void PlaygroundController::StartAgain() {
  if (restarting_) return;
  restarting_ = true;
  engine::SceneManager::LoadScene(PlaygroundScene::kName);
}

void PlaygroundController::OnPlayerTouchDown() { EventManager::instance().notify(Events::Ball::OnAction); }

void PlaygroundController::OnBallReleaseConnectedTarget(float angle) {
  // Rounds to the nearest degree: 29.6 shows as 30.
  const int degrees = static_cast<int>(std::lround(angle));
  BallRef->GenerateTextOnBall(std::to_string(degrees) + "\u00B0", engine::Color::White());
}

// A hooked ball below the view can still swing back up, so it counts as out only when its node is
// falling.
bool PlaygroundController::IsOut() const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const float bottom = camera->transform().position().y - camera->orthographicSize();
  if (BallRef->transform().position().y >= bottom) return false;
  const Node* node = BallRef->ConnectedNode();
  return !BallRef->Connected() || (node != nullptr && node->isFalling);
}

void PlaygroundController::CheckOut() {
  // Past the top: a fresh column, with the fallen nodes back in place.
  if (BallRef->transform().position().y > TopY) StartAgain();
  // One frame back in view resets the count.
  outTime_ = IsOut() ? outTime_ + engine::Time::deltaTime() : 0.0f;
  if (outTime_ <= kOutSeconds) return;
  outTime_ = 0.0f;
  // A second fall without a hook since the last revive reloads the scene. The flag starts true, so
  // the first fall revives.
  if (!hookedSinceRevive_) {
    StartAgain();
    return;
  }
  hookedSinceRevive_ = false;
  if (BallRef->Connected()) EventManager::instance().notify(Events::Ball::ReleaseConnectedTarget);
  EventManager::instance().notify(Events::Ball::Revive);
}

void PlaygroundController::HighlightTarget() {
  if (BallRef->Connected()) {
    if (highlighted_ != nullptr) highlighted_->SetHighLight(false);
    return;
  }
  Node* node = BallRef->FindConnectTarget();
  if (node == nullptr) return;
  if (highlighted_ != nullptr && highlighted_ != node) highlighted_->SetHighLight(false);
  highlighted_ = node;
  node->SetHighLight(true);
}
