/*
 * Draws a label from cached white rasters of its text, one for the fill and, when wanted, one for
 * the outline. The setters that change pixels only clear the raster key; Paint compares that key
 * with the one it needs now and calls Rasterize on a mismatch, so several changes before a draw
 * cost one raster. Colours, vertical alignment and the shadow are applied while drawing and leave
 * the cache alone. Measure lays text out separately, without touching the rasters.
 */
#include "engine/ui/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {
namespace {

int LineOffset(HorizontalAlign align, int blockWidth, int lineWidth) {
  switch (align) {
    case HorizontalAlign::Left:
      return 0;
    case HorizontalAlign::Right:
      // In a block 100 pixels wide a line of 40 starts at 60 here, and at 30 when centred.
      return blockWidth - lineWidth;
    case HorizontalAlign::Center:
      break;
  }
  return (blockWidth - lineWidth) / 2;
}

// Glyph coverage of one rendered line laid into the block (white, alpha kept at its largest).
void Blit(SDL_Surface* line, engine::Image& into, int x, int y) {
  // The converted copy has alpha as the fourth byte of each pixel and is freed below; `line` stays
  // the caller's to free.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= into.height) continue;
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= into.width) continue;
      std::uint8_t* dst =
          into.rgba.data() +
          (static_cast<std::size_t>(ty) * static_cast<std::size_t>(into.width) + static_cast<std::size_t>(tx)) * 4;
      // The larger alpha wins because outlined lines are taller than the line step and can
      // overlap; plain copying would let the clear edge of one line erase its neighbour.
      dst[3] = std::max(dst[3], src[col * 4 + 3]);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

// The measured lines in white on a clear block `grow` pixels larger on every side.
Sprite RenderLines(TTF_Font* font, const std::string& text, const TextMeasure& m, HorizontalAlign align, int grow,
                   const std::string& name) {
  auto image = std::make_shared<engine::Image>();
  image->width = m.width + 2 * grow;
  image->height = m.height + 2 * grow;
  image->path = name;
  if (image->width <= 0 || image->height <= 0) return {};
  image->rgba.assign(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4, 255);
  // Clear pixels stay white rather than black, so blending neighbouring texels cannot darken the
  // glyph edges.
  for (std::size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t i = 0; i < m.lines.size(); ++i) {
    const TextLine& line = m.lines[i];
    // An empty line draws nothing but still takes its height, since y comes from the index i.
    if (line.end <= line.begin) continue;
    const std::string part = text.substr(line.begin, line.end - line.begin);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, part.c_str(), white);
    if (!rendered) continue;
    Blit(rendered, *image, LineOffset(align, m.width, line.width), static_cast<int>(i) * m.lineHeight);
    SDL_FreeSurface(rendered);
  }
  return Sprite(std::move(image), 1.0f, {0.0f, 1.0f});
}

Color Times(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Label::SetFont(std::string familyOrFile) {
  if (familyOrFile == font_) return;
  font_ = std::move(familyOrFile);
  Invalidate();
}

void Label::SetFontSize(int size) {
  if (size <= 0) {
    log::Warn(gameObject().Path() + ": font size " + std::to_string(size) + " refused");
    return;
  }
  if (size == fontSize_) return;
  fontSize_ = size;
  Invalidate();
}

void Label::SetAlignment(HorizontalAlign h, VerticalAlign v) {
  // Horizontal alignment is baked into the raster through LineOffset; the vertical one only moves
  // the whole block in Paint.
  if (h != hAlign_) Invalidate();
  hAlign_ = h;
  vAlign_ = v;
}

void Label::SetWrap(bool on) {
  if (on == wrap_) return;
  wrap_ = on;
  Invalidate();
}

void Label::SetOutline(float width, Color color) {
  // Only the width changes pixels. The colour tints the white outline raster at draw time.
  if (width != outlineWidth_) Invalidate();
  outlineWidth_ = width;
  outlineColor_ = color;
}

TextMeasure Label::Measure(std::string_view text) const {
  const std::string_view measured = text.empty() ? std::string_view(text_) : text;
  const UIRect rect = UILayout::Resolve(gameObject()).rect;
  const int width = static_cast<int>(std::lround(rect.width));
  const int height = static_cast<int>(std::lround(rect.height));
  // At the reference scale one canvas unit is one pixel.
  return TextLayout::Measure(font_, fontSize_, measured, std::max(width, 1), std::max(height, 1), wrap_);
}

void Label::Rasterize(int pixelSize, int wrapWidth) {
  ++rasterizations_;
  // Paint stores the new key before calling here, and this line relies on that order.
  const int outlinePixels = rasterKey_.outlinePixels;
  // Cleared first, so empty text or a font that cannot be found leaves nothing to draw. The key
  // stays set in that case, so Paint does not try again until something changes.
  fill_ = {};
  outline_ = {};
  outlineOffset_ = 0;
  if (text_.empty()) return;
  TTF_Font* font = TextLayout::FontFor(font_, pixelSize, text_);
  if (font == nullptr) return;
  // Measured before the outline is switched on and used for both rasters, so their lines break and
  // align alike.
  const TextMeasure m = TextLayout::Measure(font, text_, wrapWidth, 0, wrapWidth > 0);
  fill_ = RenderLines(font, text_, m, hAlign_, 0, "label " + gameObject().name());
  if (outlinePixels > 0) {
    // The outline setting belongs to the shared font: set it only for this raster.
    TTF_SetFontOutline(font, outlinePixels);
    outline_ = RenderLines(font, text_, m, hAlign_, outlinePixels, "label outline " + gameObject().name());
    TTF_SetFontOutline(font, 0);
    outlineOffset_ = outlinePixels;
  }
}

void Label::Paint(UIPainter& painter) {
  // The canvas scale, not the object's: a label that pulses with its button keeps its raster.
  const float s = Canvas::ScaleFactor();
  if (!(s > 0.0f)) return;
  const UIRect& rect = painter.rect();
  // Each pixel size is at least 1, so a cleared key (pixel size 0) never matches. Font size 36 at
  // scale 1.5 gives 54 pixels, and a thin outline that would round to 0 still gets one pixel.
  // Without wrapping the width is 0, so resizing the rectangle does not rasterise again.
  const RasterKey key{std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * s))),
                      wrap_ ? std::max(1, static_cast<int>(std::lround(rect.width * s))) : 0,
                      outlineWidth_ > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * s))) : 0};
  if (!(key == rasterKey_)) {
    rasterKey_ = key;
    Rasterize(key.pixelSize, key.wrapWidth);
  }
  if (!fill_) return;
  Color c = color();
  const Color tint = stateTint();
  c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * painter.alpha()};
  if (c.a <= 0.0f) return;
  // One raster pixel in canvas units.
  const float unit = 1.0f / s;
  const Vec2 block{static_cast<float>(fill_.rect().w) * unit, static_cast<float>(fill_.rect().h) * unit};
  const float left = hAlign_ == HorizontalAlign::Left    ? rect.x
                     : hAlign_ == HorizontalAlign::Right ? rect.xMax() - block.x
                                                         : rect.centre().x - block.x * 0.5f;
  // y points up and `top` is the block's upper edge, so Bottom adds the block's height to the
  // lower edge.
  const float top = vAlign_ == VerticalAlign::Top      ? rect.yMax()
                    : vAlign_ == VerticalAlign::Bottom ? rect.y + block.y
                                                       : rect.centre().y + block.y * 0.5f;
  const Vec2 at{left, top};
  // Shadow, outline and fill are drawn in this order, each over the last. Multiplying by c.a makes
  // the first two fade with the label.
  if (shadowColor_.a > 0.0f) painter.DrawPixels(fill_, at + shadowOffset_, unit, Times(shadowColor_, c.a));
  if (outline_) {
    // The outline raster is larger by this much on every side, so it starts further left and up: 3
    // pixels at scale 1.5 are 2 units.
    const float o = static_cast<float>(outlineOffset_) * unit;
    painter.DrawPixels(outline_, at + Vec2{-o, o}, unit, Times(outlineColor_, c.a));
  }
  painter.DrawPixels(fill_, at, unit, c);
}

}  // namespace engine::ui
