#pragma once
// A stand-in for a video nobody watches: it ends by itself after a fixed time, the way it
// is told to (watched to the end unless said otherwise).
#include "platform/desktop/VideoPresenter.h"

class TimedVideoPresenter final : public VideoPresenter {
 public:
  explicit TimedVideoPresenter(double seconds, Result ending = Result::Finished);

  // How the next videos end; Playing is refused (logged) as it would never end.
  void SetEnding(Result ending);
  Result Ending() const { return ending_; }
  double Seconds() const { return seconds_; }

  void Begin(double now) override;
  Result Poll(double now) override;

 private:
  double seconds_;
  Result ending_;
  double endsAt_ = 0.0;
};
