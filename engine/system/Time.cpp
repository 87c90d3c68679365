/*
 * Advances the shared static clocks once per BeginFrame, and guards the two settings that feed
 * them, the time scale and the fixed step.
 */
#include "engine/system/Time.h"

#include <string>

#include "engine/system/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(scale >= 0.0f)) {
    log::Warn("Time scale " + std::to_string(scale) + " is not allowed; using 0");
    scale = 0.0f;
  }
  timeScale_ = scale;
}

float Time::deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    log::Warn("Fixed time step " + std::to_string(seconds) + " is not allowed; keeping " +
              std::to_string(fixedDeltaTime_));
    return;
  }
  fixedDeltaTime_ = seconds;
}

void Time::BeginFrame(double unscaledSeconds) {
  // The first call after start-up or Reset gives frame 0; later calls count up from there.
  frameCount_ = anyFrame_ ? frameCount_ + 1 : 0;
  anyFrame_ = true;
  unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
  // Totals add up in double, so small steps aren't lost in a long run.
  const double scaled = unscaledSeconds * static_cast<double>(timeScale_);
  deltaTime_ = static_cast<float>(scaled);
  unscaledTime_ += unscaledSeconds;
  time_ += scaled;
}

void Time::Reset() {
  timeScale_ = 1.0f;
  deltaTime_ = 0.0f;
  unscaledDeltaTime_ = 0.0f;
  fixedDeltaTime_ = 1.0f / 60.0f;
  targetFrameRate_ = -1;
  time_ = 0.0;
  unscaledTime_ = 0.0;
  frameCount_ = 0;
  inFixedStep_ = false;
  anyFrame_ = false;
}

}  // namespace engine
