#pragma once
// The frame loop. Each Frame():
//   1. FrameBegin hooks (host messages, input);
//   2. Start for components that became active since the last frame;
//   3. fixed steps from the scaled-time accumulator (at most Time::kMaxFixedStepsPerFrame):
//      BeforeFixedStep hooks, FixedUpdate, Step, AfterFixedStep hooks (poses, contacts);
//   4. Update, routines, tweens, animators;
//   5. LateUpdate, Render hooks, end of frame (frees, scene load), FrameEnd hooks.
// Frame numbers run on across scenes and across MainLoop objects until Time::Reset.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/app/FrameSource.h"

namespace engine {

class MainLoop {
 public:
  explicit MainLoop(std::unique_ptr<FrameSource> source);
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  void Frame();
  // Stop early when a quit is requested.
  void RunFrames(std::int64_t count);
  // Frames until `done` holds after a frame (or a quit, or maxFrames when not negative).
  // Returns whether `done` held.
  bool RunUntil(const std::function<bool()>& done, std::int64_t maxFrames = -1);
  // Until a quit is requested.
  void Run();

  static void RequestQuit();
  static bool quitRequested();
  static void ClearQuit();

  FrameSource& source() { return *source_; }
  // Told at the end of every frame how long the frame's own work took (seconds of the steady
  // clock from the frame source's answer to the end of the frame; the wait for the frame's
  // start is not in it). None by default.
  using WorkObserver = std::function<void(double seconds)>;
  void SetWorkObserver(WorkObserver observer) { workObserver_ = std::move(observer); }
  // Scaled seconds waiting in the fixed-step accumulator.
  double accumulator() const { return accumulator_; }

 private:
  void RunFixedSteps();
  std::unique_ptr<FrameSource> source_;
  double accumulator_ = 0.0;
  WorkObserver workObserver_;
};

}  // namespace engine
