#pragma once
// A sprite drawn at its object's pivot with the object's world rotation and scale, tinted by
// `color` (alpha included) and optionally mirrored. Animator colour and alpha tracks drive
// `color` through Tintable.
#include <utility>

#include "engine/anim/Tintable.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderable>, public Tintable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool on) { flipY_ = on; }

  // The sprite's size in world units under the object's world scale (zero without a sprite).
  Vec2 worldSize() const;

  void Render(Draw& draw) override;
  void SetTint(Color color) override { color_ = color; }
  Color Tint() const override { return color_; }

 private:
  Sprite sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
