/*
 * Draws text from white rasters kept as sprites, one for the letters and one for the outline. A
 * setter that changes the raster's content only marks it stale; Render works out the em in pixels
 * for the current mapping, and calls Rasterize when NeedsRaster says the kept raster will not do.
 * Colours and the shadow are applied while drawing and leave the raster alone. MeasuredSize stays
 * outside this path: it asks the font directly and touches no sprite.
 */
#include "engine/render/TextMesh.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/Draw.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Limits of the em in pixels. Text beyond the upper one keeps its size on screen, as a 512-pixel
// raster scaled up.
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
// A raster serves while the text's size on screen stays within this factor of it.
constexpr float kRasterSlack = 7.0f / 6.0f;

// The text in white on a clear ground, as RGBA rows; null when SDL_ttf gives nothing.
std::shared_ptr<const Image> RenderWhite(TTF_Font* font, const std::string& text, const std::string& name) {
  const SDL_Color white{255, 255, 255, 255};
  // The plain call draws a single line, so text with a line break needs the wrapped one; its wrap
  // length of 0 breaks at `\n` only.
  SDL_Surface* rendered = text.find('\n') != std::string::npos
                              ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0)
                              : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!rendered) return nullptr;
  // RGBA32 has its bytes in the order R, G, B, A on any machine, as the image's rows need.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = rgba->w;
  image->height = rgba->h;
  image->path = name;
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  image->rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may be longer than the pixels of a row.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image->rgba.data() + rowBytes * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

int WrappedAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

}  // namespace

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void TextMesh::SetFont(std::string familyOrFile) {
  if (familyOrFile == font_) return;
  font_ = std::move(familyOrFile);
  Invalidate();
}

// The test is written as a negation so that NaN is refused too. The size must stay above zero
// because SpriteOf and Rasterize divide by it.
void TextMesh::SetCharacterSize(float worldUnits) {
  if (!(worldUnits > 0.0f) || !std::isfinite(worldUnits)) {
    log::Warn(Describe() + ": character size " + std::to_string(worldUnits) + " refused");
    return;
  }
  if (worldUnits == characterSize_) return;
  characterSize_ = worldUnits;
  Invalidate();
}

void TextMesh::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

// The colour is stored before the width is compared, as it is applied while drawing: changing it
// alone keeps the raster. A negative or non-finite width becomes 0.
void TextMesh::SetOutline(float width, Color color) {
  outlineColor_ = color;
  width = std::isfinite(width) ? std::max(width, 0.0f) : 0.0f;
  if (width == outlineWidth_) return;
  outlineWidth_ = width;
  Invalidate();
}

std::string TextMesh::Describe() const {
  return "text \"" + text_.substr(0, 24) + "\" on '" + gameObject().Path() + "'";
}

// Relies on the order of TextAnchor: rows of three, from the upper left. MiddleRight is 5, so x =
// 0.5 * 2 = 1 and y = 1 - 0.5 * 1 = 0.5.
Vec2 TextMesh::Pivot() const {
  const int i = static_cast<int>(anchor_);
  return {0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
}

// The slack works both ways: a raster made at 60 pixels serves 52 and 69, but is made again for 51
// or 71. The test for 0 also guards the division.
bool TextMesh::NeedsRaster(int pixels) const {
  if (rasterPixels_ == 0) return true;
  const float ratio = static_cast<float>(pixels) / static_cast<float>(rasterPixels_);
  return ratio > kRasterSlack || ratio < 1.0f / kRasterSlack;
}

// The fallback replaces the font for the whole text, not for single letters, and only if it
// provides that text. Otherwise the first choice stays.
TTF_Font* TextMesh::ChooseFont(int pixels) const {
  TTF_Font* font = FontLibrary::Get(font_, pixels);
  if (!font || FontLibrary::Provides(font, text_) || FontLibrary::FallbackFamily().empty()) return font;
  TTF_Font* fallback = FontLibrary::Get(FontLibrary::FallbackFamily(), pixels);
  return fallback && FontLibrary::Provides(fallback, text_) ? fallback : font;
}

// `inside`: the letters an outline surrounds; the outline's pivot is moved so that both land
// on the same pixels.
Sprite TextMesh::SpriteOf(std::shared_ptr<const Image> image, const Image* inside, int pixels) const {
  Vec2 pivot = Pivot();
  if (inside) {
    const auto w = static_cast<float>(image->width);
    const auto h = static_cast<float>(image->height);
    const auto iw = static_cast<float>(inside->width);
    const auto ih = static_cast<float>(inside->height);
    // The outline's image is larger by a margin taken as equal on opposite sides. With letters 100
    // wide and an outline 106 wide, a pivot at x = 0 moves to 3 / 106, the letters' left edge.
    pivot = {(pivot.x * iw + (w - iw) * 0.5f) / w, (pivot.y * ih + (h - ih) * 0.5f) / h};
  }
  // Makes the em characterSize units high whatever the raster's size: 64 pixels at size 0.5 give
  // 128 pixels a unit.
  return Sprite(std::move(image), static_cast<float>(pixels) / characterSize_, pivot);
}

void TextMesh::Rasterize(int pixels) {
  // Set before the early returns, so that they too count as done for this size.
  rasterPixels_ = pixels;
  fill_ = {};
  outline_ = {};
  if (text_.empty()) return;
  if (!FontLibrary::IsValidUtf8(text_)) log::Warn(Describe() + " is not valid UTF-8; the bad bytes show as boxes");
  TTF_Font* font = ChooseFont(pixels);
  if (!font) return;
  TTF_SetFontWrappedAlign(font, WrappedAlign(alignment_));
  auto letters = RenderWhite(font, text_, "text:" + text_.substr(0, 24));
  if (!letters) {
    log::Error(Describe() + " not rasterised: " + TTF_GetError());
    return;
  }
  ++rasterizations_;
  if (outlineWidth_ > 0.0f) {
    const float pixelsPerUnit = static_cast<float>(pixels) / characterSize_;
    // At least one pixel, so a thin outline does not vanish on small text. At 128 pixels a unit, a
    // width of 0.02 is 2.56 pixels, rounded to 3.
    TTF_SetFontOutline(font, std::max(1, static_cast<int>(std::lround(outlineWidth_ * pixelsPerUnit))));
    auto ring = RenderWhite(font, text_, "outline:" + text_.substr(0, 24));
    // The outline is a state of the font itself; left on, it would thicken whatever is rendered
    // with this font next.
    TTF_SetFontOutline(font, 0);
    if (ring) outline_ = SpriteOf(std::move(ring), letters.get(), pixels);
  }
  // Comes last because it gives `letters` away, and the outline's pivot needs their size. If the
  // outline fails, the letters are still drawn.
  fill_ = SpriteOf(std::move(letters), nullptr, pixels);
}

Vec2 TextMesh::MeasuredSize() const {
  constexpr int kMeasurePixels = 64;
  TTF_Font* font = text_.empty() ? nullptr : ChooseFont(kMeasurePixels);
  if (font == nullptr) return {};
  int widest = 0;
  int lines = 0;
  // `<=` lets a trailing line break count as an empty last line: "ab\n" gives start 0, then 3, so
  // two lines. Empty lines add height but no width.
  for (std::size_t start = 0; start <= text_.size(); ++lines) {
    const std::size_t end = std::min(text_.find('\n', start), text_.size());
    int w = 0;
    if (end > start && TTF_SizeUTF8(font, text_.substr(start, end - start).c_str(), &w, nullptr) == 0)
      widest = std::max(widest, w);
    start = end + 1;
  }
  const float unitsPerPixel = characterSize_ / static_cast<float>(kMeasurePixels);
  return Vec2{static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))} * unitsPerPixel;
}

void TextMesh::Render(Draw& draw) {
  // The object's own scale is not part of this, so scaling the object stretches the raster it has.
  // A size that is not finite cannot be rounded and takes the smallest raster.
  const float wanted = characterSize_ * draw.mapping().pixelsPerUnit;
  const int pixels =
      std::isfinite(wanted) ? std::clamp(static_cast<int>(std::lround(wanted)), kMinPixels, kMaxPixels) : kMinPixels;
  if (NeedsRaster(pixels)) Rasterize(pixels);
  if (!fill_ || color_.a <= 0.0f) return;
  const Transform& t = transform();
  const Vec2 at = t.position();
  const float turn = t.rotation();
  const Vec2 scale = t.lossyScale();
  // Back to front: shadow, outline, letters. The shadow's offset is in world units and is neither
  // turned nor scaled with the object. Alphas multiply: a shadow of 0.5 under text of 0.5 is drawn
  // at 0.25.
  if (shadowColor_.a > 0.0f) draw.DrawSprite(fill_, at + shadowOffset_, turn, scale, WithAlpha(shadowColor_, color_.a));
  if (outline_) draw.DrawSprite(outline_, at, turn, scale, WithAlpha(outlineColor_, color_.a));
  draw.DrawSprite(fill_, at, turn, scale, color_);
}

}  // namespace engine
