#pragma once
// Where frames come from: the display's clock in a window, a virtual clock without one.
namespace engine {

class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // Waits until the next frame may begin; returns the real seconds since the previous frame
  // began (for the first frame: one nominal frame).
  virtual double BeginFrame() = 0;
  // Real seconds from the source's start to the beginning of the current frame.
  virtual double Now() const = 0;
};

}  // namespace engine
