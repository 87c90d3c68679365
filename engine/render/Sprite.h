#pragma once
// A picture to draw: an image, the part of it to use, how many pixels make one world unit
// and the pivot the picture is placed and turned by. A small value; copies share the image.
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/system/Math.h"

namespace engine {

// A rectangle of image pixels, from the image's top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  Sprite() = default;
  // The whole image, or `rect` of it (clipped to the image). The pivot is a fraction of the
  // rectangle from its bottom-left corner: (0.5, 0.5) is the centre.
  explicit Sprite(std::shared_ptr<const Image> image, float pixelsPerUnit = kDefaultPixelsPerUnit,
                  Vec2 pivot = {0.5f, 0.5f});
  Sprite(std::shared_ptr<const Image> image, PixelRect rect, float pixelsPerUnit = kDefaultPixelsPerUnit,
         Vec2 pivot = {0.5f, 0.5f});

  // The sprite of an image resource ("Res/BallSkin/Apple"); empty (logged) when it is missing.
  static Sprite Load(std::string_view resourcePath, float pixelsPerUnit = kDefaultPixelsPerUnit);

  explicit operator bool() const { return image_ != nullptr && rect_.w > 0 && rect_.h > 0; }
  bool operator==(const Sprite& other) const {
    return image_ == other.image_ && rect_ == other.rect_ && pixelsPerUnit_ == other.pixelsPerUnit_ &&
           pivot_ == other.pivot_;
  }

  const std::shared_ptr<const Image>& image() const { return image_; }
  const PixelRect& rect() const { return rect_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 pivot() const { return pivot_; }
  // The image's resource path's last part ("Apple"), as skins and pictures are named.
  std::string name() const;

  // Size in world units before any scale.
  Vec2 size() const;

 private:
  std::shared_ptr<const Image> image_;
  PixelRect rect_;
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
