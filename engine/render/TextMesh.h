#pragma once
// Text in the world (a "+5" floating over the ball, a level number on a node), drawn with
// SDL_ttf. The text is UTF-8; `\n` starts a new line. characterSize is the font's em in world
// units; the object's scale and rotation apply on top. The anchor says which point of the
// text block sits on the object's position; the alignment places shorter lines in it.
//
// The text is rasterised once, white, and kept: colour and alpha (Tintable, so animator
// fades work) are applied as texture modulation, so a fading or recoloured text is never
// rasterised again. Changing the text, font, size, outline width or alignment rasterises it
// again on the next draw, as does a camera zoom that changes its size on screen by more than
// a sixth. rasterizationCount() counts the times.
//
// An optional outline (a width in world units, drawn behind the letters in its own colour)
// and an optional shadow (the letters again, offset, in the shadow colour) follow the text's
// alpha.
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Tintable.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Cloneable<TextMesh, Renderable>, public Tintable {
 public:
  static constexpr float kDefaultCharacterSize = 0.5f;

  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // A family FontLibrary knows, or a font file.
  const std::string& font() const { return font_; }
  void SetFont(std::string familyOrFile);
  float characterSize() const { return characterSize_; }
  // Not positive and finite: refused (logged).
  void SetCharacterSize(float worldUnits);
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetTint(Color color) override { color_ = color; }
  Color Tint() const override { return color_; }

  // Width 0 (the default) draws no outline.
  float outlineWidth() const { return outlineWidth_; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutline(float width, Color color);
  // A clear colour (the default) draws no shadow.
  Vec2 shadowOffset() const { return shadowOffset_; }
  Color shadowColor() const { return shadowColor_; }
  void SetShadow(Vec2 offset, Color color) {
    shadowOffset_ = offset;
    shadowColor_ = color;
  }

  // The text block in world units before the object's scale; zero until it has been drawn.
  Vec2 size() const { return fill_ ? fill_.size() : Vec2{}; }
  // The text block as the font lays it out at a fixed size, whether or not it has been drawn
  // (within a pixel or two of the drawn size): for rules, which must not depend on drawing, as
  // a run without a window draws only the frames it saves. Zero without a font.
  Vec2 MeasuredSize() const;
  int rasterizationCount() const { return rasterizations_; }

  void Render(Draw& draw) override;

 private:
  void Invalidate() { rasterPixels_ = 0; }
  bool NeedsRaster(int pixels) const;
  void Rasterize(int pixels);
  TTF_Font* ChooseFont(int pixels) const;
  Sprite SpriteOf(std::shared_ptr<const Image> image, const Image* inside, int pixels) const;
  Vec2 Pivot() const;
  std::string Describe() const;

  std::string text_;
  std::string font_{FontLibrary::kSans};
  float characterSize_ = kDefaultCharacterSize;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextAlignment alignment_ = TextAlignment::Center;
  Color color_ = Color::White();
  float outlineWidth_ = 0.0f;
  Color outlineColor_ = Color::Black();
  Vec2 shadowOffset_{0.04f, -0.04f};
  Color shadowColor_ = Color::Clear();

  // The em in pixels the raster was made for; 0 when there is none or it is stale. A raster
  // that failed (a missing font) keeps its size with empty sprites, so the font is not
  // looked for again every frame.
  int rasterPixels_ = 0;
  Sprite fill_;
  Sprite outline_;
  int rasterizations_ = 0;
};

}  // namespace engine
