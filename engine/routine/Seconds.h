#pragma once
// co_await Seconds(t): wait t seconds of game time (scaled by Time::timeScale; stands still
// at time scale 0). A wait of 0 or less resumes one frame later, never at once.
#include "engine/routine/Routine.h"

namespace engine {

struct Seconds {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
