#pragma once
// Frames without a window, modelling a 60 Hz display: a frame lasts
// max(1 / Time::targetFrameRate, 1 / 60) seconds, and nothing waits. Deterministic: the same
// inputs give the same run, frame by frame. Frame 0 begins at Now() == 0.
#include <functional>

#include "engine/app/FrameSource.h"

namespace engine {

class VirtualFrameSource : public FrameSource {
 public:
  static double FrameLength();  // for the current target frame rate

  double BeginFrame() override;
  double Now() const override { return now_; }

  // Every advance also moves engine::Clock (a no-op unless its virtual mode is on), so the
  // wall clock the game reads follows the frames. This observer hears each advance, too.
  std::function<void(double seconds)> onAdvance;

 private:
  double now_ = 0.0;
  double previousLength_ = 0.0;
  bool started_ = false;
};

}  // namespace engine
