#pragma once
// Frames in a window: real time. Presenting with vsync paces frames at the display's rate;
// with a target frame rate the source also sleeps until the frame's time has come. A gap
// longer than kMaxFrameSeconds (a dragged window, a debugger stop) counts as that long.
#include <chrono>

#include "engine/app/FrameSource.h"

namespace engine {

class RealFrameSource : public FrameSource {
 public:
  static constexpr double kMaxFrameSeconds = 0.25;

  RealFrameSource();
  double BeginFrame() override;
  double Now() const override;

 private:
  using Steady = std::chrono::steady_clock;
  Steady::time_point start_;
  Steady::time_point frameStart_;
  bool started_ = false;
};

}  // namespace engine
