#pragma once
// How the desktop host shows a rewarded video. The host begins one when the game asks for a
// video and polls it once a frame until the viewer is done; a presenter with a window draws
// an overlay the player watches to the end or closes, a timed one just waits.
class VideoPresenter {
 public:
  enum class Result { Playing, Finished, Cancelled };

  virtual ~VideoPresenter() = default;
  // A video starts now (seconds on the host's clock).
  virtual void Begin(double now) = 0;
  // Once a frame while the video runs: Playing until it was watched or closed.
  virtual Result Poll(double now) = 0;
};
