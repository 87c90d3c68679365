/*
 * Turns the wheel frame by frame to a segment chosen in advance. Rotate only arms the state;
 * Update does the work, and the sign of CurrentRotateAcceleration tells it whether to speed up or
 * brake. At top speed SpeedUpStep starts the BrakeAfterTopSpeed routine, which later fixes the
 * target angle and turns the sign negative. BrakeStep then slows the wheel until Finish puts it on
 * standby and runs the caller's action.
 */
#include "ui/game/Gyrodial.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/routine/Seconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/system/Time.h"

namespace Gyrodial {

Gyrodial::Gyrodial(const Gyrodial& other)
    : engine::Cloneable<Gyrodial>(other),
      RotateVelocity(other.RotateVelocity),
      RotateAcceleration(other.RotateAcceleration),
      Offest(other.Offest),
      TurntableItemConfigs(other.TurntableItemConfigs),
      RotationgZ(-other.Offest) {
  engine::CopyReferences(*this, other);
}

void Gyrodial::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

void Gyrodial::Start() { Reset(); }

void Gyrodial::Reset() {
  DidFixErrorValue = false;
  CurrentRotateStatus = RotateStatus::StandBy;
  CurrentRotateAcceleration = RotateAcceleration;
  CurrentRotateVelocity = 0.0f;
  RotationgZ = -Offest;
  ApplyRotation();
  // A brake still waiting would otherwise wake during a later spin and slow it too early.
  BrakeRoutine.Stop();
  BrakeRoutine = {};
}

void Gyrodial::Rotate(int configIndex, std::function<void()> onRotateFinishAction) {
  if (CurrentRotateStatus == RotateStatus::Rotating) {
    Log::i("Gyrodial is rotating.");
    return;
  }
  if (configIndex < 0 || configIndex >= static_cast<int>(TurntableItemConfigs.size())) {
    Log::e("Gyrodial: no segment " + std::to_string(configIndex) + " on a wheel of " +
           std::to_string(TurntableItemConfigs.size()));
    return;
  }
  // Set only after both checks, so a refused call leaves the running spin's action and target
  // alone.
  OnRotateFinishAction = std::move(onRotateFinishAction);
  TargetConfigIndex = configIndex;
  // The last spin left this negative; without the reset Update would go straight to braking at
  // zero speed and the wheel would never move.
  CurrentRotateAcceleration = RotateAcceleration;
  CurrentRotateVelocity = 0.0f;
  CurrentRotateStatus = RotateStatus::Rotating;
  DidFixErrorValue = false;
}

void Gyrodial::Rotate(std::string_view configId, std::function<void()> onRotateFinishAction) {
  const auto found = std::find_if(TurntableItemConfigs.begin(), TurntableItemConfigs.end(),
                                  [configId](const TurntableItemConfig& c) { return c.Id == configId; });
  if (found == TurntableItemConfigs.end()) {
    Log::e("Can't Find The Id");
    return;
  }
  Rotate(static_cast<int>(found - TurntableItemConfigs.begin()), std::move(onRotateFinishAction));
}

void Gyrodial::Update() {
  if (CurrentRotateStatus != RotateStatus::Rotating) return;
  const float dt = engine::Time::deltaTime();
  if (CurrentRotateAcceleration > 0.0f) {
    SpeedUpStep(dt);
  } else {
    BrakeStep(dt);
  }
  // Also runs in the frame that finishes, but adds nothing: Finish zeroes the speed, and so does a
  // Rotate called from the action.
  TurnStep(dt);
}

void Gyrodial::SpeedUpStep(float dt) {
  if (std::abs(CurrentRotateVelocity) >= RotateVelocity) return;  // top speed until the brake
  CurrentRotateVelocity -= CurrentRotateAcceleration * dt;
  // Reaching the top speed exactly counts too: otherwise the wheel would never brake.
  if (std::abs(CurrentRotateVelocity) >= RotateVelocity) {
    // Clamped to the exact top speed, so the first test returns from the next frame on and the
    // brake is started once.
    CurrentRotateVelocity = -RotateVelocity;
    BrakeRoutine.Stop();
    BrakeRoutine = StartRoutine(BrakeAfterTopSpeed());
  }
}

// For angle 90, fromZ -500 and Offest 0, two whole turns come off to give -630, then kExtraTurns
// makes it -1350, which is 850 degrees further on.
float Gyrodial::BrakeTarget(int configIndex, float fromZ) const {
  float angle = TurntableItemConfigs[static_cast<std::size_t>(configIndex)].Angle;
  // A whole-turn step at a time, so a segment angle far from the wheel's needs no wrapping.
  if (angle > fromZ) angle -= std::ceil((angle - fromZ) / 360.0f) * 360.0f;
  while (angle > fromZ) angle -= 360.0f;
  return angle - Offest - kExtraTurns;
}

engine::Routine Gyrodial::BrakeAfterTopSpeed() {
  co_await engine::Seconds(kBrakeDelay);
  BrakeRoutine = {};
  // Worked out only now, because the angle reached by this moment depends on the frame times.
  TargetRotationZ = BrakeTarget(TargetConfigIndex, RotationgZ);
  const float v = CurrentRotateVelocity;
  // From v² = 2·a·s, the even braking that reaches zero speed at the target: 720 degrees per
  // second over 850 degrees needs about -305.
  CurrentRotateAcceleration = -v * v / 2.0f / (RotationgZ - TargetRotationZ);
}

void Gyrodial::BrakeStep(float dt) {
  if (CurrentRotateVelocity == 0.0f) return;
  const float v = CurrentRotateVelocity;
  // The smaller limit matters for a wheel slower than kCorrectionSpeed: it would otherwise use its
  // one correction on the first braking frame, before any error has built up.
  if (!DidFixErrorValue && std::abs(v) < std::min(RotateVelocity, kCorrectionSpeed)) {
    DidFixErrorValue = true;
    const float remaining = std::abs(RotationgZ - TargetRotationZ);
    if (remaining <= 0.0f) {
      Finish();
      return;
    }
    // The same formula over the distance really left: at speed 60 with 6 degrees to go it gives
    // -300. The test above keeps the divisor from being zero.
    CurrentRotateAcceleration = -v * v / 2.0f / remaining;
  }
  CurrentRotateVelocity -= CurrentRotateAcceleration * dt;
  // The speed is negative while turning, so reaching or crossing zero means rest; stopping here
  // keeps the wheel from turning back.
  if (CurrentRotateVelocity >= 0.0f) Finish();
}

void Gyrodial::Finish() {
  CurrentRotateVelocity = 0.0f;
  // Set before the action runs, or a Rotate called from it would be refused.
  CurrentRotateStatus = RotateStatus::StandBy;
  // A copy runs: the action may start the next spin, which sets a new one.
  if (std::function<void()> action = OnRotateFinishAction) action();
}

void Gyrodial::TurnStep(float dt) {
  const float step = CurrentRotateVelocity * dt;
  RotationgZ += step;
  ApplyRotation();
  SoundCounter += std::abs(step);
  if (SoundCounter > kTickDegrees) {
    EventManager::instance().notify(MessageSystemEvents::Sound::PlaySpinSound);
    // Keeps the remainder, so 95 degrees leave 5 towards the next tick. One frame sends at most
    // one tick.
    SoundCounter -= kTickDegrees;
  }
}

void Gyrodial::ApplyRotation() const {
  if (TurnTableRef != nullptr) TurnTableRef->SetLocalRotation(RotationgZ);
}

}  // namespace Gyrodial
