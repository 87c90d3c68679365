/*
 * Draws a track and, over it, a fill whose width follows the clamped progress.
 */
#include "scenes/boot/BootProgressBar.h"

#include <algorithm>

#include "engine/render/Draw.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr engine::Vec2 kSize{3.2f, 0.22f};
const engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.25f};
const engine::Color kFill{0.99f, 0.80f, 0.25f, 1.0f};
}  // namespace

void BootProgressBar::Render(engine::Draw& draw) {
  const engine::Vec2 centre = transform().position();
  draw.RoundedRect(centre, kSize, kSize.y * 0.5f, kTrack);
  const float f = std::clamp(fill, 0.0f, 1.0f);
  if (f <= 0.0f) return;
  // Never narrower than it is high, so the round ends keep their shape: at 0.05 the plain width of
  // 0.16 becomes 0.22.
  const float width = std::max(kSize.y, kSize.x * f);
  // Shifted so the left edges meet: at half, the width is 1.6 and the centre moves 0.8 to the
  // left.
  draw.RoundedRect({centre.x - (kSize.x - width) * 0.5f, centre.y}, {width, kSize.y}, kSize.y * 0.5f, kFill);
}
