#pragma once
// A picture or a plain colour filling its rectangle. Simple: stretched over it. Sliced: the
// sprite's borders keep their size (9-slice panels and buttons) and the middle stretches.
// Filled: only fillAmount of it, horizontally, vertically or radially (a progress bar, a
// cool-down mask). A plain colour (no sprite) can have rounded corners. Images take touches
// by default (SetRaycastTarget(false) for decoration).
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Cloneable<Image, Graphic> {
 public:
  Image() : Cloneable<Image, Graphic>(true) {}
  explicit Image(Color color) : Image() { SetColor(color); }
  explicit Image(Sprite sprite) : Image() { sprite_ = std::move(sprite); }

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }

  // Sliced: the sprite's fixed edges in its own pixels, and how many canvas units one of
  // those pixels covers on the screen (1 by default).
  SliceBorders borders() const { return borders_; }
  void SetBorders(SliceBorders bordersInSpritePixels) { borders_ = bordersInSpritePixels; }
  float borderScale() const { return borderScale_; }
  void SetBorderScale(float unitsPerSpritePixel) { borderScale_ = unitsPerSpritePixel; }

  // Filled (clamped to 0..1).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  // Type Filled with these settings at once.
  void SetFilled(FillMethod method, FillOrigin origin, float amount);

  // Without a sprite: corners rounded by this many canvas units.
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float units) { cornerRadius_ = units; }
  // Keep the sprite's aspect inside the rectangle (Simple and Filled).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // The object's size becomes the sprite's size in pixels (one pixel, one canvas unit).
  void SetNativeSize();

  void Paint(UIPainter& painter) override;

 private:
  UIRect DrawnRect(const UIRect& rect) const;

  Sprite sprite_;
  ImageType type_ = ImageType::Simple;
  SliceBorders borders_;
  float borderScale_ = 1.0f;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  float cornerRadius_ = 0.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
