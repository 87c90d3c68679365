#pragma once
// The effects that follow the ball and show its special states: the fire ray (and the power
// storm around the ball) of a perfect release, the fire wave of every boost, and the glowing
// power mask that lasts until the boost is spent (upward speed 12 or less) or a new speed
// area takes the ball. It works only through bus events.
#include "core/MessageSystemBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class Animator;
class CloneMap;
class GameObject;
class ParticleSystem;
}  // namespace engine
class Ball;

class BallEffect : public engine::Cloneable<BallEffect, MessageSystemBehaviour> {
 public:
  // The boost gives 14 upwards; the mask goes once gravity or a block has taken 2 of it.
  static constexpr float MaskUpSpeed = 12.0f;
  static constexpr float StormScale = 1.5f;

  // Fields, in declaration order; set in the scene unless noted.
  engine::Animator* FireRayAnic = nullptr;     // "StartFire", "StopFire"; its parent's x scale is the width
  engine::GameObject* PowerStorm = nullptr;    // shown while the ray burns
  engine::ParticleSystem* FireWave = nullptr;  // copied and played at every boost
  engine::GameObject* PowerMask = nullptr;     // with an animator: "Show", "Hide"
  Ball* BallRef = nullptr;                     // from "Ball.RegisterBall"
  bool IsFiringRay = false;
  bool PowerMaskShowing = false;
  engine::RoutineHandle CurrentAutoStopPowerMaskEnumerator;  // the running mask watch

  // Bus handlers.
  void RegisterBall(Ball* ball);
  void InitSkin();
  void UpdatePosition(Ball* published);
  void StartFireRay(float width);
  void StopFireRay();
  void OnAccelerate();
  void OnTouchAcceThing();

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void PlayFireWave();
  void SetMaskTrigger(const char* trigger);
  engine::Routine AutoStopPowerMask();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences =
      engine::References(&BallEffect::FireRayAnic, &BallEffect::PowerStorm, &BallEffect::FireWave,
                         &BallEffect::PowerMask, &BallEffect::BallRef);
};
