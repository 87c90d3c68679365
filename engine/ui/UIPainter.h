#pragma once
// Drawing for interface graphics, in the current object's local canvas units: the canvas pass
// sets the object's matrix, clip and group alpha, then the graphic paints rectangles, sprites
// and fill shapes. Vertices go to reused buffers: painting allocates nothing in steady frames.
// While the object is not turned, rectangles and sprites go to SDL as rectangles (a fill, a
// copy): the software renderer fills and blits those a row at a time, where a triangle costs it
// work per pixel, and covers the same pixels (those whose centres lie inside).
#include <SDL.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/system/Math.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRect.h"

namespace engine {
class Draw;
}  // namespace engine

namespace engine::ui {

class UIPainter {
 public:
  explicit UIPainter(Draw& draw) : draw_(&draw) {}

  Draw& draw() { return *draw_; }
  void SetDraw(Draw& draw) { draw_ = &draw; }
  void SetMatrix(const UIMatrix& matrix) { matrix_ = matrix; }
  const UIMatrix& matrix() const { return matrix_; }
  // The object's rectangle (local canvas units) and its groups' alpha.
  void SetRect(const UIRect& rect) { rect_ = rect; }
  const UIRect& rect() const { return rect_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  float alpha() const { return alpha_; }
  // Screen pixels per canvas unit of the current canvas.
  float scale() const;
  // A clip in screen pixels (or none); applied to what is painted from now on.
  void SetClip(const UIRect* screenRect);

  // `uv` is the part of the sprite's rectangle to use, as fractions from its bottom-left.
  void FillRect(const UIRect& local, Color color);
  void FillRoundedRect(const UIRect& local, float radius, Color color);
  void DrawSprite(const Sprite& sprite, const UIRect& local, Color color, const UIRect& uv = {0, 0, 1, 1});
  void PaintShape(const FillShape& shape, const Sprite* sprite, Color color);
  // A sprite at its own pixel size (a text raster), its top-left corner at a local point.
  void DrawPixels(const Sprite& sprite, Vec2 localTopLeft, float unitsPerPixel, Color color);

 private:
  SDL_Texture* TextureOf(const Sprite& sprite);
  // The pixels a local rectangle covers while the matrix keeps the screen's axes; false when
  // it is turned or mirrored (triangles then).
  bool ScreenRect(const UIRect& local, SDL_Rect& out) const;
  bool CopyRect(SDL_Texture* texture, const Sprite& sprite, const UIRect& local, Color color, const UIRect& uv);
  SDL_Vertex Vertex(Vec2 local, Color color, Vec2 texel) const;
  void Flush(SDL_Texture* texture);

  Draw* draw_;
  UIMatrix matrix_;
  UIRect rect_;
  float alpha_ = 1.0f;
  bool clipping_ = false;
  UIRect clip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::ui
