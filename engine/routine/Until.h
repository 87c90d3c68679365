#pragma once
// co_await Until(predicate): resume in the first routine step, from the next frame on, in
// which the predicate holds. The predicate runs once per frame while the routine waits.
// Name a capturing lambda before awaiting on it: GCC 12 destroys a capturing lambda written
// inside the co_await expression before the routine is done with it.
#include <functional>
#include <utility>

#include "engine/routine/Routine.h"

namespace engine {

struct Until {
  std::function<bool()> condition;
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
