#pragma once
// Every running routine, in the order they were started. The main loop resumes the due ones
// once a frame (after Update) and frees ended ones at the end of the frame, never while one
// of them runs.
#include <cstddef>
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  // Runs the routine to its first co_await; a routine that ends there gives a handle that is
  // not running.
  static RoutineHandle Start(Component& owner, Routine routine);
  static void Stop(std::uint64_t id);
  static bool IsRunning(std::uint64_t id);
  static void StopOwnedBy(const Component& owner);
  // A component is being freed: its routines' frames go now (the routines are stopped).
  static void ForgetOwner(const Component& owner);

  static void ResumeDue();
  static void Collect();
  static std::size_t RunningCount();
};

}  // namespace engine
