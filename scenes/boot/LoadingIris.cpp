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

LoadingIris::LoadingIris(const LoadingIris& other) : engine::Cloneable<LoadingIris, engine::ui::Graphic>(other) {
  engine::CopyReferences(*this, other);
}

void LoadingIris::RemapReferences(const engine::CloneMap& map) { engine::RemapReferencesOf(map, *this); }

// Without a mask the radius is 0 and the cover is closed; a negative scale counts as 0 too.
float LoadingIris::HoleRadius() const { return Mask != nullptr ? std::max(0.0f, Mask->localScale().x) : 0.0f; }

void LoadingIris::LateUpdate() {
  if (Content == nullptr) return;
  const engine::Vec2 size = engine::ui::Canvas::Size();
  const float halfDiagonal = 0.5f * std::hypot(size.x, size.y);
  // On a 1080 by 1920 canvas the half diagonal is about 1101, so the text is gone at a radius of
  // about 275 and half faded at 138.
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
  if (colour.a == 255) {
    PaintOpaque(painter, screen, centre, inner, outer, colour);
    return;
  }
  PaintRing(painter, centre, inner, outer, colour, false);
}

// Rings of triangles cost the software renderer a blend per pixel they cover: an opaque cover
// fills what lies beyond a square round the hole as rectangles (row by row), and the ring
// only reaches past that square's corners.
void LoadingIris::PaintOpaque(engine::ui::UIPainter& painter, const engine::ui::UIRect& screen, engine::Vec2 centre,
                              float inner, float outer, SDL_Color colour) {
  if (inner >= outer) return;
  const int half = static_cast<int>(std::ceil(inner)) + 1;
  const int cx = static_cast<int>(std::floor(centre.x));
  const int cy = static_cast<int>(std::floor(centre.y));
  const int left = static_cast<int>(std::floor(screen.x));
  const int top = static_cast<int>(std::floor(screen.y));
  const int right = static_cast<int>(std::ceil(screen.xMax()));
  const int bottom = static_cast<int>(std::ceil(screen.yMax()));
  SDL_Renderer* sdl = painter.draw().sdl();
  SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, colour.a);
  // Opaque: a plain fill gives the same pixels as a blend, without the blend's work.
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(sdl, &before);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  const auto fill = [&](int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, left);
    y0 = std::max(y0, top);
    x1 = std::min(x1, right);
    y1 = std::min(y1, bottom);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(sdl, &rect);
  };
  fill(left, top, right, cy - half);
  fill(left, cy + half, right, bottom);
  fill(left, cy - half, cx - half, cy + half);
  fill(cx + half, cy - half, right, cy + half);
  if (inner <= 0.0f) fill(cx - half, cy - half, cx + half, cy + half);
  SDL_SetRenderDrawBlendMode(sdl, before);
  if (inner <= 0.0f) return;
  // The ring's outer edge runs along a square a little larger than that one (room for the
  // centre's rounding); its corners are segment ends, so the edge never cuts one.
  static_assert(kSegments % 8 == 0);
  PaintRing(painter, centre, inner, static_cast<float>(half) + 2.0f, colour, true);
}

void LoadingIris::PaintRing(engine::ui::UIPainter& painter, engine::Vec2 centre, float inner, float outer,
                            SDL_Color colour, bool square) {
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kSegments);
    const float cx = std::cos(angle);
    const float sy = std::sin(angle);
    const float reach = square ? outer / std::max(std::abs(cx), std::abs(sy)) : outer;
    vertices_[static_cast<std::size_t>(2 * i)] = {{centre.x + cx * inner, centre.y + sy * inner}, colour, {0.0f, 0.0f}};
    vertices_[static_cast<std::size_t>(2 * i + 1)] = {
        {centre.x + cx * reach, centre.y + sy * reach}, colour, {0.0f, 0.0f}};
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
