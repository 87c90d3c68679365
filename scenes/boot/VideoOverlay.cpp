/*
 * Assembles the overlay as one canvas and drives it from a clock the caller passes in. Build
 * leaves the panel hidden; Begin stores the start time, clears the closed flag and shows the
 * panel. Poll then has to be called repeatedly with the same clock, as it alone moves the bar,
 * reports the ending and hides the panel. A press on the close button just sets the flag, which
 * the next Poll turns into a result.
 */
#include "scenes/boot/VideoOverlay.h"

#include <algorithm>

#include "engine/render/FontLibrary.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/game/UiStyle.h"
#include "scenes/game/UiWidgets.h"

namespace eui = engine::ui;
using engine::Vec2;

namespace {
constexpr Vec2 kTrack{480.0f, 28.0f};
}  // namespace

VideoOverlay& VideoOverlay::Build() {
  const UiStyle& style = UiStyle::Get();
  engine::GameObject& canvas = engine::GameObject::Create("VideoOverlay");
  canvas.AddComponent<eui::Canvas>().SetSortOrder(kSortOrder);
  engine::KeepAcrossLoads(canvas);
  auto& overlay = canvas.AddComponent<VideoOverlay>();
  engine::GameObject& panel = UiWidgets::Fill(canvas, "Panel");
  panel.AddComponent<eui::Image>(engine::Color{0.05f, 0.04f, 0.1f, 0.94f});  // takes every touch
  eui::Label& title = UiWidgets::Caption(panel, "Title", {0.0f, 80.0f}, {600.0f, 90.0f}, UiStyle::kHeadingSize);
  title.SetText("Rewarded video");  // the host's own screen, not the game's: not localised
  title.SetColor(style.textLight);
  title.SetFont(std::string(engine::FontLibrary::kSansBold));
  engine::GameObject& track = UiWidgets::Node(panel, "Track", {0.0f, -20.0f}, kTrack);
  auto& trackImage = track.AddComponent<eui::Image>(engine::Color{1.0f, 1.0f, 1.0f, 0.2f});
  // Half the height, 14 of 28, gives the track fully round ends.
  trackImage.SetCornerRadius(kTrack.y / 2.0f);
  engine::GameObject& fill = UiWidgets::Fill(track, "Fill");
  auto& progress = fill.AddComponent<eui::Image>(style.success);
  progress.SetFilled(eui::FillMethod::Horizontal, eui::FillOrigin::Left, 0.0f);
  eui::Button& close = UiWidgets::IconButton(panel, "CloseButton", "Button-Close", {});
  auto& closeRect = *close.gameObject().GetComponent<eui::RectTransform>();
  closeRect.Place({1.0f, 1.0f}, {-UiStyle::kMargin - closeRect.size().x / 2.0f, -UiStyle::kMargin - 60.0f},
                  closeRect.size());
  close.onClick.AddListener(overlay, &VideoOverlay::Close);
  overlay.Panel = &panel;
  overlay.Progress = &progress;
  panel.SetActive(false);
  return overlay;
}

void VideoOverlay::Begin(double now) {
  startedAt_ = now;
  closed_ = false;
  if (Progress != nullptr) Progress->SetFillAmount(0.0f);
  if (Panel != nullptr) Panel->SetActive(true);
}

VideoPresenter::Result VideoOverlay::Poll(double now) {
  // Begun at 10.0, a poll at 12.5 gives 2.5 and a half-full bar; at 17.0 it stays at 5.0 and a
  // full one. A clock behind the start counts as 0.
  const double elapsed = std::clamp(now - startedAt_, 0.0, kSeconds);
  if (Progress != nullptr) Progress->SetFillAmount(static_cast<float>(elapsed / kSeconds));
  Result result = Result::Playing;
  // Tested before the time, so a close in the last moment still ends as Cancelled.
  if (closed_) {
    result = Result::Cancelled;
  } else if (elapsed >= kSeconds) {
    result = Result::Finished;
  }
  // The flag and start time stay as they are; Begin must reset them before another run.
  if (result != Result::Playing && Panel != nullptr) Panel->SetActive(false);
  return result;
}

void VideoOverlay::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }
