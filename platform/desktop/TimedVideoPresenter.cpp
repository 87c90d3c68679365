/*
 * Ends a video by the clock alone: Begin fixes the end time and Poll compares against it, so Begin
 * comes first for each video.
 */
#include "platform/desktop/TimedVideoPresenter.h"

#include <algorithm>

#include "core/Log.h"

// Finished is stored first so that SetEnding has a valid ending to keep when it refuses Playing.
TimedVideoPresenter::TimedVideoPresenter(double seconds, Result ending)
    : seconds_(std::max(0.0, seconds)), ending_(Result::Finished) {
  SetEnding(ending);
}

void TimedVideoPresenter::SetEnding(Result ending) {
  if (ending == Result::Playing) {
    Log::e("TimedVideoPresenter: a video that never ends was asked for; it will end as before");
    return;
  }
  ending_ = ending;
}

void TimedVideoPresenter::Begin(double now) { endsAt_ = now + seconds_; }

VideoPresenter::Result TimedVideoPresenter::Poll(double now) { return now >= endsAt_ ? ending_ : Result::Playing; }
