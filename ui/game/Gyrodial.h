#pragma once
// The prize wheel. The prize is decided before it turns: Rotate speeds the wheel up clockwise,
// lets it run half a second at top speed, then brakes evenly so that it comes to rest on the
// chosen segment two to three turns later. The speed is corrected once near the end, so the
// small errors of the frame steps do not add up to a stop beside the segment. A tick sound
// goes out every quarter turn.
//
// The logical angle RotationgZ only ever decreases and is never wrapped; each spin starts
// where the last one stopped. Frame times are scaled time.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "ui/game/RotateStatus.h"
#include "ui/game/TurntableItemConfig.h"

namespace engine {
class CloneMap;
class Transform;
}  // namespace engine

namespace Gyrodial {

class Gyrodial : public engine::Cloneable<Gyrodial> {
 public:
  static constexpr float kBrakeDelay = 0.5f;        // seconds at top speed
  static constexpr float kCorrectionSpeed = 75.0f;  // degrees per second
  static constexpr float kTickDegrees = 90.0f;      // one tick sound per quarter turn
  static constexpr float kExtraTurns = 720.0f;      // at least two turns of braking

  // Set in the scene.
  float RotateVelocity = 720.0f;       // top speed, degrees per second
  float RotateAcceleration = 1440.0f;  // degrees per second squared
  float Offest = 0.0f;                 // segment angle minus wheel rotation at rest
  std::vector<TurntableItemConfig> TurntableItemConfigs;
  engine::Transform* TurnTableRef = nullptr;  // what turns on screen

  // State.
  RotateStatus CurrentRotateStatus = RotateStatus::StandBy;
  float CurrentRotateAcceleration = 0.0f;  // > 0 speeding up, < 0 braking
  float CurrentRotateVelocity = 0.0f;      // degrees per second, < 0: clockwise
  float SoundCounter = 0.0f;               // degrees since the last tick
  engine::RoutineHandle BrakeRoutine;
  bool DidFixErrorValue = false;
  float RotationgZ = 0.0f;
  int TargetConfigIndex = 0;
  std::function<void()> OnRotateFinishAction;
  float TargetRotationZ = 0.0f;

  Gyrodial() = default;
  // A copy stands still at its own reset; no pending brake or action comes along.
  Gyrodial(const Gyrodial& other);

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Refused (logged) while the wheel turns, and for an index outside the segments.
  void Rotate(int configIndex, std::function<void()> onRotateFinishAction);
  // The first segment carrying `configId`; none: logged "Can't Find The Id", no turn.
  void Rotate(std::string_view configId, std::function<void()> onRotateFinishAction);
  void Reset();

  // The angle braking aims at for the segment, seen from `fromZ`: 720 to 1080 degrees (plus
  // Offest) further on, clockwise.
  float BrakeTarget(int configIndex, float fromZ) const;

 private:
  void SpeedUpStep(float dt);
  void BrakeStep(float dt);
  void TurnStep(float dt);
  void Finish();
  void ApplyRotation() const;
  engine::Routine BrakeAfterTopSpeed();

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&Gyrodial::TurnTableRef);
};

}  // namespace Gyrodial
