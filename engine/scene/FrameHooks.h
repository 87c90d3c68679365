#pragma once
// How engine systems join the main loop without the loop knowing them.
//   FrameBegin: step 1 (host messages, input pump);   Render: step 5, after LateUpdate;
//   FrameEnd: after frees and scene loads (screenshots, traces, stop conditions).
// Hooks run in registration order; a hook added or removed while hooks run takes effect
// from the next run.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/FixedStepper.h"

namespace engine {

class FrameHooks {
 public:
  using Hook = std::function<void()>;
  using Id = std::uint64_t;

  static Id AddFrameBegin(Hook hook);
  static Id AddRender(Hook hook);
  static Id AddFrameEnd(Hook hook);
  static void Remove(Id id);

  static void AddFixedStepper(FixedStepper& stepper);
  static void RemoveFixedStepper(FixedStepper& stepper);

  // The main loop.
  static void RunFrameBegin();
  static void RunRender();
  static void RunFrameEnd();
  static void RunBeforeFixedStep();
  static void RunStep(float dt);
  static void RunAfterFixedStep();
  // Tests.
  static void Clear();
};

}  // namespace engine
