/*
 * Hands its sprite, colour, mirroring and the object's world transform to Draw, which does the
 * actual drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Draw.h"
#include "engine/scene/Transform.h"

namespace engine {

Vec2 SpriteRenderer::worldSize() const {
  if (!sprite_) return {};
  const Vec2 scale = transform().lossyScale();
  const Vec2 size = sprite_.size();
  // A negative scale mirrors the picture, but its size stays positive.
  return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void SpriteRenderer::Render(Draw& draw) {
  const Transform& t = transform();
  draw.DrawSprite(sprite_, t.position(), t.rotation(), t.lossyScale(), color_, flipX_, flipY_);
}

}  // namespace engine
