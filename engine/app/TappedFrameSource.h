#pragma once
// A frame source between the main loop and the one that paces the frames, for recorded runs:
// the tap hears each frame's length as the inner source gives it and returns the length the
// frame gets (a recording keeps it and passes it on; a replay puts the recorded one instead).
#include <functional>
#include <memory>
#include <utility>

#include "engine/app/FrameSource.h"

namespace engine {

class TappedFrameSource : public FrameSource {
 public:
  using Tap = std::function<double(double seconds)>;

  TappedFrameSource(std::unique_ptr<FrameSource> inner, Tap tap) : inner_(std::move(inner)), tap_(std::move(tap)) {}

  double BeginFrame() override { return tap_(inner_->BeginFrame()); }
  double Now() const override { return inner_->Now(); }

 private:
  std::unique_ptr<FrameSource> inner_;
  Tap tap_;
};

}  // namespace engine
