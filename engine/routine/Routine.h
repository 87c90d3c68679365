#pragma once
// A timed routine: a C++20 coroutine that a component starts and owns.
//
//   engine::Routine Blink(Label* label, float seconds) {   // parameters by value
//     label->SetVisible(false);
//     co_await engine::Seconds(seconds);                     // game time, scaled
//     label->SetVisible(true);
//   }
//   StartRoutine(Blink(label, 0.5f));                        // in a component
//
// Rules that keep routines safe:
// - Coroutine functions take their parameters by value: a reference parameter dangles as
//   soon as the caller's frame returns, while the routine sleeps on.
// - Never turn a capturing lambda into a coroutine: the captures live in the lambda object,
//   which is gone after the call that created the routine. Write a free or member function.
// - A routine ends, without running further and without any callback, when its owner's
//   object is deactivated or destroyed. Its locals are destroyed at the end of that frame.
// - The body up to the first co_await runs inside StartRoutine; later parts resume in the
//   routine step of the frame (after Update).
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/routine/Coroutine.h"

namespace engine {

// What a suspended routine waits for. Filled by the awaitables (Seconds, RealSeconds,
// NextFrame, Until), read by the scheduler.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, Condition };
  Kind kind = Kind::NextFrame;
  std::int64_t frame = 0;           // the frame in which the wait began
  double until = 0.0;               // GameTime / RealTime: the clock value to reach
  std::function<bool()> condition;  // Condition
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    bool failed = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over (to the scheduler); this object is empty afterwards.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_{};
};

}  // namespace engine
