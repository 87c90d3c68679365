#pragma once
// co_await RealSeconds(t): wait t seconds of unscaled time (runs on while time scale is 0).
// A wait of 0 or less resumes one frame later.
#include "engine/routine/Routine.h"

namespace engine {

struct RealSeconds {
  float seconds;
  explicit RealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
