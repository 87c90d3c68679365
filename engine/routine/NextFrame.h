#pragma once
// co_await NextFrame(): resume in the routine step of the next frame.
#include "engine/routine/Routine.h"

namespace engine {

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
