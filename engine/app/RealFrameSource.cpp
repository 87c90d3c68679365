#include "engine/app/RealFrameSource.h"

#include <algorithm>
#include <thread>

#include "engine/app/VirtualFrameSource.h"
#include "engine/system/Time.h"

namespace engine {

RealFrameSource::RealFrameSource() : start_(Steady::now()), frameStart_(start_) {}

double RealFrameSource::BeginFrame() {
  Steady::time_point now = Steady::now();
  if (!started_) {
    started_ = true;
    frameStart_ = now;
    return VirtualFrameSource::FrameLength();
  }
  const int target = Time::targetFrameRate();
#if defined(__EMSCRIPTEN__)
  // The browser calls each frame from its own display clock; a wait here would only spin on
  // the page's one thread and freeze it.
  const bool paced = false;
#else
  const bool paced = target > 0;
#endif
  if (paced) {
    const auto due =
        frameStart_ + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / target));
    if (now < due) {
      std::this_thread::sleep_until(due);
      now = Steady::now();
    }
  }
  const double dt = std::chrono::duration<double>(now - frameStart_).count();
  frameStart_ = now;
  return std::min(dt, kMaxFrameSeconds);
}

double RealFrameSource::Now() const { return std::chrono::duration<double>(frameStart_ - start_).count(); }

}  // namespace engine
