#pragma once
// The game scene's camera rig: it climbs with the ball and never comes down by itself, so a
// falling ball leaves the bottom of the view (which is how a level is lost). On
// "Game.ResetCamera" it glides back to height 0 for a restart from the beginning.
//
// Sits on the main camera's object. The scene sets `FollowTarget` to the ball's object; the
// target must outlive the camera or be cleared (both live for one game scene).
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/References.h"
#include "engine/tween/TweenHandle.h"

class GameCamera : public engine::Cloneable<GameCamera, MessageSystemBehaviour> {
 public:
  // The glide back is quick enough to finish before the ball is revived below the view
  // (half a second after the restart) and uses the tweens' default ease-out.
  static constexpr float kResetSeconds = 0.5f;

  // What the camera climbs with: the ball. Set in the scene; null follows nothing.
  engine::GameObject* FollowTarget = nullptr;
  // Following is on; the glide back turns it off until its first step.
  bool FollowTargetPosition = true;

  GameCamera() = default;
  // A copy follows what the original follows but owns no glide of its own yet.
  GameCamera(const GameCamera& other);

  void Awake() override;
  // After Update, routines and tweens: the camera sees where the ball ended up this frame,
  // whoever moved it, before the frame is drawn.
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // "Game.ResetCamera": glide to (x, 0) in kResetSeconds, following again from its first step.
  void ResetCamera();
  void OnResetCameraFinish();

 private:
  engine::TweenHandle glide_;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&GameCamera::FollowTarget);
};
