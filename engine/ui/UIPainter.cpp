/*
 * Turns shapes in local canvas units into SDL calls through the current matrix. Rectangles and
 * sprites first try the axis-aligned way (ScreenRect, CopyRect) and fall back to triangles built
 * with Vertex and sent by Flush; fill shapes go straight to triangles. The matrix and clip must be
 * set before painting, since they stay in force from one call to the next. Colours are used as
 * given: the stored group alpha is not multiplied in here.
 */
#include "engine/ui/UIPainter.h"

#include <cmath>

#include "engine/render/Draw.h"

namespace engine::ui {

// The length of the x axis, so turning the object does not change it; a canvas unit is taken to be
// as long upwards as sideways.
float UIPainter::scale() const { return matrix_.ax.Length(); }

void UIPainter::SetClip(const UIRect* screenRect) {
  if (screenRect == nullptr) {
    if (!clipping_) return;
    clipping_ = false;
    SDL_RenderSetClipRect(draw_->sdl(), nullptr);
    return;
  }
  // An unchanged clip costs no SDL call. This relies on the renderer's clip being changed through
  // this method, as clip_ is only a remembered copy.
  if (clipping_ && clip_ == *screenRect) return;
  clipping_ = true;
  clip_ = *screenRect;
  // Edges round outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to
  // 21, a width of 11.
  const int x0 = static_cast<int>(std::floor(screenRect->x));
  const int y0 = static_cast<int>(std::floor(screenRect->y));
  const int x1 = static_cast<int>(std::ceil(screenRect->xMax()));
  const int y1 = static_cast<int>(std::ceil(screenRect->yMax()));
  // SDL treats an empty rectangle as "no clip"; a one-pixel one off the screen hides all.
  const SDL_Rect rect = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(draw_->sdl(), &rect);
}

SDL_Vertex UIPainter::Vertex(Vec2 local, Color color, Vec2 texel) const {
  const Vec2 p = matrix_.Apply(local);
  return {{p.x, p.y}, Draw::ToSdl(color), {texel.x, texel.y}};
}

SDL_Texture* UIPainter::TextureOf(const Sprite& sprite) {
  if (!sprite) return nullptr;
  return draw_->textures().Get(sprite.image());
}

bool UIPainter::ScreenRect(const UIRect& local, SDL_Rect& out) const {
  // Canvas y runs up and screen y down, so an upright object has a negative ay.y. The negated
  // comparisons also turn away NaN, which would pass a plain "<= 0" test.
  if (matrix_.ax.y != 0.0f || matrix_.ay.x != 0.0f || !(matrix_.ax.x > 0.0f) || !(matrix_.ay.y < 0.0f)) return false;
  const Vec2 topLeft = matrix_.Apply({local.x, local.yMax()});
  const Vec2 bottomRight = matrix_.Apply({local.xMax(), local.y});
  // Beyond this a rectangle is a broken value, not a picture: the triangles refuse it as well.
  constexpr float kFar = 1.0e7f;
  for (const float v : {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}) {
    if (!(std::abs(v) < kFar)) return false;
  }
  // Edges are rounded, not the size, so neighbours that share an edge leave no gap or overlap:
  // 10.4 to 20.6 covers 10 to 21, and the next rectangle starts at 21. The limit above keeps the
  // conversion to int in range.
  const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
  out = {pixel(topLeft.x), pixel(topLeft.y), pixel(bottomRight.x) - pixel(topLeft.x),
         pixel(bottomRight.y) - pixel(topLeft.y)};
  return true;
}

// True means the sprite is dealt with, even when it covers no pixel and nothing is drawn; false
// sends the caller on to triangles.
bool UIPainter::CopyRect(SDL_Texture* texture, const Sprite& sprite, const UIRect& local, Color color,
                         const UIRect& uv) {
  SDL_Rect target;
  if (!ScreenRect(local, target)) return false;
  if (target.w <= 0 || target.h <= 0) return true;
  const PixelRect& px = sprite.rect();
  const auto column = [&](float u) { return px.x + static_cast<int>(std::lround(u * static_cast<float>(px.w))); };
  // v counts up from the bottom and rows count down from the top. For a sprite 32 pixels high, v
  // from 0 to 0.5 gives rows 16 to 32, its lower half.
  const auto row = [&](float v) { return px.y + static_cast<int>(std::lround((1.0f - v) * static_cast<float>(px.h))); };
  const SDL_Rect source{column(uv.x), row(uv.yMax()), column(uv.xMax()) - column(uv.x), row(uv.y) - row(uv.yMax())};
  if (source.w <= 0 || source.h <= 0) return false;  // a mirrored or empty part: the triangles know it
  draw_->CopyRect(sprite.image(), texture, source, target, Draw::ToSdl(color));
  return true;
}

void UIPainter::Flush(SDL_Texture* texture) {
  draw_->Geometry(vertices_, indices_, texture);
  vertices_.clear();
  indices_.clear();
}

void UIPainter::FillRect(const UIRect& local, Color color) {
  SDL_Rect target;
  if (ScreenRect(local, target)) {
    if (target.w <= 0 || target.h <= 0) return;
    const SDL_Color c = Draw::ToSdl(color);
    SDL_SetRenderDrawColor(draw_->sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(draw_->sdl(), &target);
    return;
  }
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(Vertex({local.x, local.y}, color, {}));
  vertices_.push_back(Vertex({local.xMax(), local.y}, color, {}));
  vertices_.push_back(Vertex({local.xMax(), local.yMax()}, color, {}));
  vertices_.push_back(Vertex({local.x, local.yMax()}, color, {}));
  // Corners run from the bottom left through the bottom right, and both triangles share the
  // diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
  Flush(nullptr);
}

void UIPainter::FillRoundedRect(const UIRect& local, float radius, Color color) {
  const float s = scale();
  if (s <= 0.0f) return;
  // Draw's shapes work in a y-up space; make that space this object's canvas units.
  const Vec2 centre = matrix_.Apply(local.centre());
  // The y part is negated because screen y runs down while the angle is counted with y up: an x
  // axis of (0, -2) on screen gives 90 degrees at scale 2.
  const float degrees = std::atan2(-matrix_.ax.y, matrix_.ax.x) * kRadToDeg;
  const ScreenMapping before = draw_->mapping();
  draw_->SetMapping({{0.0f, 0.0f}, centre, s, true});
  draw_->RoundedRect({0.0f, 0.0f}, local.size(), radius, color, degrees);
  // The mapping belongs to the shared Draw, so it is put back; otherwise later drawing would land
  // around this object's centre.
  draw_->SetMapping(before);
}

void UIPainter::DrawSprite(const Sprite& sprite, const UIRect& local, Color color, const UIRect& uv) {
  if (!sprite || local.width <= 0.0f || local.height <= 0.0f) return;
  // The copy fetches the picture's texture only when it needs one (not for a stretched copy).
  if (CopyRect(nullptr, sprite, local, color, uv)) return;
  SDL_Texture* texture = TextureOf(sprite);
  if (texture == nullptr) return;
  const auto& image = *sprite.image();
  const PixelRect& px = sprite.rect();
  const float iw = static_cast<float>(image.width);
  const float ih = static_cast<float>(image.height);
  // uv runs up from the bottom; texture rows run down from the top.
  const auto texel = [&](float u, float v) {
    // Places are fractions of the whole image, not of the sprite: a sprite at x 64, 32 wide, in an
    // image 256 wide, has its middle at 80 / 256 = 0.3125.
    return Vec2{(static_cast<float>(px.x) + u * static_cast<float>(px.w)) / iw,
                (static_cast<float>(px.y) + (1.0f - v) * static_cast<float>(px.h)) / ih};
  };
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(Vertex({local.x, local.y}, color, texel(uv.x, uv.y)));
  vertices_.push_back(Vertex({local.xMax(), local.y}, color, texel(uv.xMax(), uv.y)));
  vertices_.push_back(Vertex({local.xMax(), local.yMax()}, color, texel(uv.xMax(), uv.yMax())));
  vertices_.push_back(Vertex({local.x, local.yMax()}, color, texel(uv.x, uv.yMax())));
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
  Flush(texture);
}

void UIPainter::PaintShape(const FillShape& shape, const Sprite* sprite, Color color) {
  if (shape.count < 3) return;
  SDL_Texture* texture = sprite ? TextureOf(*sprite) : nullptr;
  // A null sprite means a plain colour fill, but a sprite whose texture cannot be had draws
  // nothing rather than a solid block.
  if (sprite && texture == nullptr) return;
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < shape.count; ++i) {
    Vec2 texel{};
    if (texture) {
      const PixelRect& px = sprite->rect();
      const float iw = static_cast<float>(sprite->image()->width);
      const float ih = static_cast<float>(sprite->image()->height);
      texel = {(static_cast<float>(px.x) + shape.uv[i].x * static_cast<float>(px.w)) / iw,
               (static_cast<float>(px.y) + (1.0f - shape.uv[i].y) * static_cast<float>(px.h)) / ih};
    }
    vertices_.push_back(Vertex(shape.points[i], color, texel));
  }
  // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). The points must therefore
  // be in order around a shape that is wholly visible from the first one, as a convex shape is.
  for (std::size_t i = 1; i + 1 < shape.count; ++i) {
    indices_.push_back(0);
    indices_.push_back(static_cast<int>(i));
    indices_.push_back(static_cast<int>(i + 1));
  }
  Flush(texture);
}

void UIPainter::DrawPixels(const Sprite& sprite, Vec2 topLeft, float unitsPerPixel, Color color) {
  if (!sprite) return;
  const float w = static_cast<float>(sprite.rect().w) * unitsPerPixel;
  const float h = static_cast<float>(sprite.rect().h) * unitsPerPixel;
  // A rectangle starts at its bottom, so the height is taken off the top: 40 x 20 pixels at 0.5
  // units each make 20 x 10 units, starting 10 below topLeft.
  DrawSprite(sprite, {topLeft.x, topLeft.y - h, w, h}, color);
}

}  // namespace engine::ui
