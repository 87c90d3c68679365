#include "scenes/boot/LoadingIris.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Draw.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

namespace {
// The text fades out as the hole grows to this share of the screen's half diagonal, so it is
// gone before the hole reaches it.
constexpr float kFadeShare = 0.25f;
}  // namespace

LoadingIris::LoadingIris(const LoadingIris& other)
    : engine::Cloneable<LoadingIris, engine::ui::Graphic>(other) {
  engine::CopyReferences(*this, other);
}

void LoadingIris::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

float LoadingIris::HoleRadius() const { return Mask != nullptr ? std::max(0.0f, Mask->localScale().x) : 0.0f; }

void LoadingIris::LateUpdate() {
  if (Content == nullptr) return;
  const engine::Vec2 size = engine::ui::Canvas::Size();
  const float halfDiagonal = 0.5f * std::hypot(size.x, size.y);
  const float open = HoleRadius() / (kFadeShare * halfDiagonal);
  Content->SetAlpha(1.0f - std::clamp(open, 0.0f, 1.0f));
}

void LoadingIris::Paint(engine::ui::UIPainter& painter) {
  const engine::ui::UIRect screen = rectTransform() != nullptr ? rectTransform()->ScreenRect() : engine::ui::UIRect{};
  const engine::Vec2 centre = screen.centre();
  const float outer = std::hypot(screen.width, screen.height);  // well past every corner
  const float inner = std::min(outer, HoleRadius() * painter.scale());
  const engine::Color c = color();
  const SDL_Color colour = engine::Draw::ToSdl({c.r, c.g, c.b, c.a * painter.alpha()});
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kSegments);
    const float cx = std::cos(angle);
    const float sy = std::sin(angle);
    vertices_[static_cast<std::size_t>(2 * i)] = {{centre.x + cx * inner, centre.y + sy * inner}, colour, {0.0f, 0.0f}};
    vertices_[static_cast<std::size_t>(2 * i + 1)] = {{centre.x + cx * outer, centre.y + sy * outer}, colour, {0.0f, 0.0f}};
  }
  for (int i = 0; i < kSegments; ++i) {
    const int a = 2 * i;
    const auto at = static_cast<std::size_t>(6 * i);
    indices_[at] = a;
    indices_[at + 1] = a + 1;
    indices_[at + 2] = a + 2;
    indices_[at + 3] = a + 1;
    indices_[at + 4] = a + 3;
    indices_[at + 5] = a + 2;
  }
  painter.draw().Geometry(vertices_, indices_);
}
