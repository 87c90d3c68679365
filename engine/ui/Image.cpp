/*
 * Draws an image as a partial fill, a plain colour, a whole sprite or nine-slice parts, and sizes
 * its rectangle to the sprite. Paint takes the rectangle and group alpha from the painter, which
 * the canvas pass sets up first, and tries the cases in that order. Only the filled and
 * whole-sprite cases go through DrawnRect to keep the aspect.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetFilled(FillMethod method, FillOrigin origin, float amount) {
  type_ = ImageType::Filled;
  fillMethod_ = method;
  fillOrigin_ = origin;
  SetFillAmount(amount);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  const UIRect now = rt.rect();
  const Vec2 native{static_cast<float>(sprite_.rect().w), static_cast<float>(sprite_.rect().h)};
  // Adds the difference between the native and current size, not the native size itself.
  rt.SetSizeDelta(rt.sizeDelta() + native - now.size());
}

UIRect Image::DrawnRect(const UIRect& rect) const {
  if (!preserveAspect_ || !sprite_ || rect.height <= 0.0f) return rect;
  const float aspect = static_cast<float>(sprite_.rect().w) / static_cast<float>(sprite_.rect().h);
  // A rectangle wider than the sprite is limited by its height: a 100 x 100 sprite in 300 x 200 is
  // drawn 200 x 200, moved in by 50.
  if (rect.width / rect.height > aspect) {
    const float w = rect.height * aspect;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
  }
  const float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

void Image::Paint(UIPainter& painter) {
  Color c = color();
  const Color tint = stateTint();
  // painter.alpha() already holds the groups' product; using DrawnColor() here as well would apply
  // it twice.
  c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * painter.alpha()};
  if (c.a <= 0.0f) return;
  const UIRect& rect = painter.rect();
  if (type_ == ImageType::Filled) {
    const FillShape shape = ImageGeometry::Fill(DrawnRect(rect), fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    painter.PaintShape(shape, sprite_ ? &sprite_ : nullptr, c);
    return;
  }
  if (!sprite_) {
    if (cornerRadius_ > 0.0f) {
      painter.FillRoundedRect(rect, cornerRadius_, c);
    } else {
      painter.FillRect(rect, c);
    }
    return;
  }
  if (type_ == ImageType::Simple || borders_.IsZero()) {
    painter.DrawSprite(sprite_, DrawnRect(rect), c);
    return;
  }
  // The scale changes only the borders on screen; the texture borders below stay in sprite pixels.
  const SliceBorders onScreen{borders_.left * borderScale_, borders_.bottom * borderScale_,
                              borders_.right * borderScale_, borders_.top * borderScale_};
  const auto parts = ImageGeometry::Slices(rect, onScreen);
  const UIRect unit{0.0f, 0.0f, 1.0f, 1.0f};
  // Borders as fractions of the sprite: 20 pixels of 100 become 0.2. Both Slices calls must share
  // one part order, as parts[i] is drawn with uvs[i].
  const SliceBorders inUv{
      borders_.left / static_cast<float>(sprite_.rect().w), borders_.bottom / static_cast<float>(sprite_.rect().h),
      borders_.right / static_cast<float>(sprite_.rect().w), borders_.top / static_cast<float>(sprite_.rect().h)};
  const auto uvs = ImageGeometry::Slices(unit, inUv);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].width > 0.0f && parts[i].height > 0.0f) painter.DrawSprite(sprite_, parts[i], c, uvs[i]);
  }
}

}  // namespace engine::ui
