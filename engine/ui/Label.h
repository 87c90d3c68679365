#pragma once
// Text in an interface rectangle: UTF-8 (Latin and CJK; Chinese falls back to the CJK font
// when the label's font lacks its characters), a font size in canvas units, a colour,
// horizontal and vertical alignment, wrapping inside the rectangle, and an outline or a shadow.
//
// The text is rasterised once, white, at its size on the screen and kept: colour and alpha
// (animator fades, canvas groups, pressed tints) modulate the cached texture. Only a change of
// text, font, size, wrap width, alignment, outline or screen scale rasterises again (on the
// next draw). rasterizationCount() counts the times.
//
// Labels do not take touches by default.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Cloneable<Label, Graphic> {
 public:
  static constexpr int kDefaultFontSize = 36;

  Label() : Cloneable<Label, Graphic>(false) {}
  explicit Label(std::string text) : Label() { text_ = std::move(text); }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const std::string& font() const { return font_; }
  // A family FontLibrary knows (FontLibrary::kSans, kSansBold, kChinese) or a font file.
  void SetFont(std::string familyOrFile);
  // Canvas units (the em); not positive: refused (logged).
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  HorizontalAlign horizontalAlign() const { return hAlign_; }
  VerticalAlign verticalAlign() const { return vAlign_; }
  void SetAlignment(HorizontalAlign h, VerticalAlign v = VerticalAlign::Middle);
  // On: lines break to fit the rectangle's width. Off: one line per "\n", overflowing.
  bool wrap() const { return wrap_; }
  void SetWrap(bool on);

  // Width 0 (the default) draws no outline; in canvas units.
  float outlineWidth() const { return outlineWidth_; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutline(float width, Color color);
  // A clear colour (the default) draws no shadow; the offset in canvas units (y up).
  Vec2 shadowOffset() const { return shadowOffset_; }
  Color shadowColor() const { return shadowColor_; }
  void SetShadow(Vec2 offset, Color color) {
    shadowOffset_ = offset;
    shadowColor_ = color;
  }

  // How `text` (this label's own text when empty) lays out in this label's rectangle at its
  // size, in canvas units; `fits()` says whether it stays inside.
  TextMeasure Measure(std::string_view text = {}) const;
  bool Fits(std::string_view text) const { return Measure(text).fits(); }

  int rasterizationCount() const { return rasterizations_; }

  void Paint(UIPainter& painter) override;

 private:
  void Invalidate() { rasterKey_ = {}; }
  void Rasterize(int pixelSize, int wrapWidth);

  std::string text_;
  std::string font_{FontLibrary::kSans};
  int fontSize_ = kDefaultFontSize;
  HorizontalAlign hAlign_ = HorizontalAlign::Center;
  VerticalAlign vAlign_ = VerticalAlign::Middle;
  bool wrap_ = true;
  float outlineWidth_ = 0.0f;
  Color outlineColor_ = Color::Black();
  Vec2 shadowOffset_{2.0f, -2.0f};
  Color shadowColor_ = Color::Clear();

  // What the raster was made for; a zero pixel size means none or stale.
  struct RasterKey {
    int pixelSize = 0;
    int wrapWidth = 0;
    int outlinePixels = 0;
    constexpr bool operator==(const RasterKey&) const = default;
  };
  RasterKey rasterKey_;
  Sprite fill_;
  Sprite outline_;
  int outlineOffset_ = 0;  // pixels the outline raster reaches beyond the fill's
  int rasterizations_ = 0;
};

}  // namespace engine::ui
