/*
 * Runs frames in a fixed order of phases until a quit is requested. The run methods all go through
 * Frame, which takes the frame's length from the source, while RunFixedSteps collects scaled time
 * and spends it in whole steps. The quit flag is shared by all loop objects and stays set until
 * ClearQuit, so a later loop would stop at once.
 */
#include "engine/app/MainLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/anim/Animator.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {
bool& QuitFlag() {
  static bool quit = false;
  return quit;
}
}  // namespace

MainLoop::MainLoop(std::unique_ptr<FrameSource> source) : source_(std::move(source)) {}
MainLoop::~MainLoop() = default;

void MainLoop::Frame() {
  // Tested before the source is asked, so a refused call doesn't move time on.
  if (SceneRuntime::inFrame()) {
    log::Error("MainLoop::Frame called from inside a frame; ignored");
    return;
  }
  Time::BeginFrame(source_->BeginFrame());
  // Reading the clock costs a little; only a frame whose work time is wanted does.
  const auto workStart = workObserver_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
  SceneRuntime::SetInFrame(true);
  FrameHooks::RunFrameBegin();
  SceneRuntime::RunStarts();
  RunFixedSteps();
  SceneRuntime::RunUpdates();
  RoutineScheduler::ResumeDue();
  Tweener::Advance();
  Animator::AdvanceAll();
  SceneRuntime::RunLateUpdates();
  FrameHooks::RunRender();
  SceneRuntime::EndOfFrame();
  FrameHooks::RunFrameEnd();
  SceneRuntime::SetInFrame(false);
  if (workObserver_) workObserver_(std::chrono::duration<double>(std::chrono::steady_clock::now() - workStart).count());
}

void MainLoop::RunFixedSteps() {
  const double step = Time::fixedDeltaTime();
  // A frame's time must reach a whole step up to a rounding error (1/60 s frames against a
  // float 1/60 step), or the step count would jitter between 0 and 2.
  const double tolerance = step * 1e-3;
  // Time beyond the cap is dropped, so one slow frame can't pile up steps for the next. Below the
  // cap, a step of 0.02 and a frame of 0.05 from empty run two steps and leave 0.01.
  accumulator_ = std::min(accumulator_ + static_cast<double>(Time::deltaTime()), Time::kMaxFixedStepsPerFrame * step);
  while (accumulator_ + tolerance >= step) {
    // A step taken within the tolerance could leave slightly less than nothing, hence the floor at
    // 0.
    accumulator_ = std::max(0.0, accumulator_ - step);
    Time::SetInFixedStep(true);
    FrameHooks::RunBeforeFixedStep();
    SceneRuntime::RunFixedUpdates();
    FrameHooks::RunStep(static_cast<float>(step));
    FrameHooks::RunAfterFixedStep();
    Time::SetInFixedStep(false);
  }
}

void MainLoop::RunFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count && !quitRequested(); ++i) Frame();
}

bool MainLoop::RunUntil(const std::function<bool()>& done, std::int64_t maxFrames) {
  for (std::int64_t i = 0; maxFrames < 0 || i < maxFrames; ++i) {
    if (quitRequested()) return false;
    Frame();
    // Asked only after a frame, so a maxFrames of 0 returns false without asking, and a quit
    // during that frame doesn't hide a success.
    if (done()) return true;
  }
  return false;
}

void MainLoop::Run() {
  while (!quitRequested()) Frame();
}

void MainLoop::RequestQuit() { QuitFlag() = true; }
bool MainLoop::quitRequested() { return QuitFlag(); }
void MainLoop::ClearQuit() { QuitFlag() = false; }

}  // namespace engine
