/*
 * Moves virtual time on by the length fixed when the previous frame began, so a new target rate
 * shows one frame later.
 */
#include "engine/app/VirtualFrameSource.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "engine/system/Time.h"

namespace engine {

double VirtualFrameSource::FrameLength() {
  constexpr double kDisplay = 1.0 / 60.0;
  const int target = Time::targetFrameRate();
  // A target of 30 gives 1/30 s; 120 stays at 1/60 s.
  return target > 0 ? std::max(1.0 / target, kDisplay) : kDisplay;
}

double VirtualFrameSource::BeginFrame() {
  const double length = FrameLength();
  if (!started_) {
    started_ = true;
    previousLength_ = length;
    return length;
  }
  const double elapsed = previousLength_;
  now_ += elapsed;
  Clock::Advance(elapsed);
  if (onAdvance) onAdvance(elapsed);
  previousLength_ = length;
  return elapsed;
}

}  // namespace engine
