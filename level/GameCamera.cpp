#include "level/GameCamera.h"

#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

GameCamera::GameCamera(const GameCamera& other)
    : engine::Cloneable<GameCamera, MessageSystemBehaviour>(other), FollowTargetPosition(other.FollowTargetPosition) {
  engine::CopyReferences(*this, other);
}

void GameCamera::Awake() {
  RegisterEvent(MessageSystemEvents::Game::ResetCamera, EventHandler::Of<&GameCamera::ResetCamera>(this));
}

void GameCamera::LateUpdate() {
  if (!FollowTargetPosition || FollowTarget == nullptr || FollowTarget->isDestroyed()) return;
  engine::Transform& self = transform();
  const engine::Vec2 position = self.position();
  const float targetY = FollowTarget->transform().position().y;
  // Only upwards: a ball dropping below the view must be able to leave it.
  if (position.y < targetY) self.SetPosition({position.x, targetY});
}

void GameCamera::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void GameCamera::ResetCamera() {
  FollowTargetPosition = false;
  // A second restart while gliding starts over from where the camera is, not two glides
  // pulling against each other.
  glide_.Kill();
  const float x = transform().position().x;
  glide_ = engine::Tween::Move(transform(), {x, 0.0f}, kResetSeconds);
  glide_.SetOnUpdate([this](float) { OnResetCameraFinish(); });
}

void GameCamera::OnResetCameraFinish() { FollowTargetPosition = true; }
