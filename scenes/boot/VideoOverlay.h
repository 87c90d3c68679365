#pragma once
// The desktop host's rewarded video, drawn over everything: a dark full-screen panel, the
// words "Rewarded video", a bar that fills in 5 s of real time and a close button. Watched to
// the end it reports Finished, closed it reports Cancelled. Built once, by the boot, in a
// window only: without one the host keeps its timed stand-in (scripts decide the ending).
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "platform/desktop/VideoPresenter.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui

class VideoOverlay : public engine::Cloneable<VideoOverlay> {
 public:
  using Result = VideoPresenter::Result;
  static constexpr double kSeconds = 5.0;
  static constexpr int kSortOrder = 1000;

  engine::GameObject* Panel = nullptr;  // inactive while no video plays
  engine::ui::Image* Progress = nullptr;

  // The overlay's canvas, kept across scene loads.
  static VideoOverlay& Build();

  void Begin(double now);
  VideoPresenter::Result Poll(double now);
  // The close button.
  void Close() { closed_ = true; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  double startedAt_ = 0.0;
  bool closed_ = false;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&VideoOverlay::Panel, &VideoOverlay::Progress);
};

// The seam of the desktop host, answered by the overlay.
class OverlayVideoPresenter final : public VideoPresenter {
 public:
  explicit OverlayVideoPresenter(VideoOverlay& overlay) : overlay_(overlay) {}
  void Begin(double now) override { overlay_.Begin(now); }
  Result Poll(double now) override { return overlay_.Poll(now); }

 private:
  VideoOverlay& overlay_;
};
