/*
 * Builds sprites as a rectangle of a shared image plus a scale and a pivot. Construction corrects
 * bad input with a warning instead of failing, so the size can be divided out later without
 * checks.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/system/Log.h"

namespace engine {
namespace {

// In a 64-pixel-wide image, x -8 with width 32 becomes x 0 with width 24. The far edges are
// clamped from the near ones, so a rectangle wholly outside ends up empty, not negative.
PixelRect Clip(PixelRect rect, const Image& image) {
  const int left = std::clamp(rect.x, 0, image.width);
  const int top = std::clamp(rect.y, 0, image.height);
  const int right = std::clamp(rect.x + rect.w, left, image.width);
  const int bottom = std::clamp(rect.y + rect.h, top, image.height);
  return {left, top, right - left, bottom - top};
}

}  // namespace

// The copy is kept: the whole-picture rectangle reads `image` in the same call.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Sprite::Sprite(std::shared_ptr<const Image> image, float pixelsPerUnit, Vec2 pivot)
    : Sprite(image, image ? PixelRect{0, 0, image->width, image->height} : PixelRect{}, pixelsPerUnit, pivot) {}

Sprite::Sprite(std::shared_ptr<const Image> image, PixelRect rect, float pixelsPerUnit, Vec2 pivot)
    : image_(std::move(image)), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {
  // Written as a negation so that NaN is caught along with zero and negative values.
  if (!(pixelsPerUnit_ > 0.0f)) {
    log::Warn("sprite " + name() + ": pixels per unit must be positive, using 100");
    pixelsPerUnit_ = kDefaultPixelsPerUnit;
  }
  if (image_) {
    rect_ = Clip(rect, *image_);
    if (!(rect_ == rect)) log::Warn("sprite " + name() + ": its rectangle reaches outside the image and is clipped");
  }
}

Sprite Sprite::Load(std::string_view resourcePath, float pixelsPerUnit) {
  auto image = Resources::LoadImage(resourcePath);
  // A failed load gives a default sprite without an image.
  if (!image) return {};
  return Sprite(std::move(image), pixelsPerUnit);
}

std::string Sprite::name() const {
  if (!image_) return {};
  const std::string& path = image_->path;
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Vec2 Sprite::size() const {
  return {static_cast<float>(rect_.w) / pixelsPerUnit_, static_cast<float>(rect_.h) / pixelsPerUnit_};
}

}  // namespace engine
