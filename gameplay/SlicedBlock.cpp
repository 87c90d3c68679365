#include "gameplay/SlicedBlock.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

using engine::Vec2;

namespace {

// Below this a middle piece would be a sliver: the caps meet.
constexpr float kMinMiddle = 1e-3f;

float Thick(const engine::SpriteRenderer& renderer, float thickness) {
  const float h = renderer.sprite().size().y;
  return h > 0.0f ? thickness / h : 1.0f;
}

}  // namespace

SlicedBlock::Layout SlicedBlock::LayoutOf(Vec2 size) {
  Layout layout;
  layout.upright = size.y > size.x;
  layout.length = std::max(size.x, size.y);
  layout.thickness = std::min(size.x, size.y);
  return layout;
}

engine::GameObject& SlicedBlock::Build(engine::GameObject& parent, const Pictures& pictures, Vec2 size,
                                       const std::string& layer, int order, engine::Color tint) {
  const Layout layout = LayoutOf(size);
  engine::GameObject& display = engine::GameObject::Create("Display", &parent.transform());
  if (layout.upright) display.transform().SetLocalRotation(90.0f);

  engine::SpriteRenderer& left = PictureChild::Add(display, "Left", pictures.cap, layer, order);
  const float s = Thick(left, layout.thickness);
  const float capWidth = left.sprite().size().x * s;
  const float middleLength = layout.length - 2.0f * capWidth;
  left.transform().SetLocalScale(s);
  left.transform().SetLocalPosition({-layout.length / 2.0f + capWidth / 2.0f, 0.0f});
  left.SetColor(tint);

  engine::SpriteRenderer& right = PictureChild::Add(display, "Right", pictures.cap, layer, order);
  right.transform().SetLocalScale(s);
  right.transform().SetLocalPosition({layout.length / 2.0f - capWidth / 2.0f, 0.0f});
  right.SetFlipX(true);
  right.SetColor(tint);

  if (middleLength > kMinMiddle) {
    engine::SpriteRenderer& middle = PictureChild::Add(display, "Middle", pictures.middle, layer, order);
    const float w = middle.sprite().size().x;
    middle.transform().SetLocalScale({w > 0.0f ? middleLength / w : 1.0f, Thick(middle, layout.thickness)});
    middle.SetColor(tint);
  }
  return display;
}
