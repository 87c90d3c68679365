/*
 * Works out a block's long and short sides, then shows its cap and middle pictures on a new child
 * object, turned when the block is upright.
 */
#include "gameplay/SlicedBlock.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "gameplay/SlicedSprite.h"

// A size of 1 by 4 gives length 4, thickness 1 and upright; a square is not upright, since the
// comparison is strict.
SlicedBlock::Layout SlicedBlock::LayoutOf(engine::Vec2 size) {
  Layout layout;
  layout.upright = size.y > size.x;
  layout.length = std::max(size.x, size.y);
  layout.thickness = std::min(size.x, size.y);
  return layout;
}

SlicedSprite& SlicedBlock::Build(engine::GameObject& parent, const Pictures& pictures, engine::Vec2 size,
                                 const std::string& layer, int order, engine::Color tint) {
  const Layout layout = LayoutOf(size);
  engine::GameObject& display = engine::GameObject::Create("Display", &parent.transform());
  // The sprite is laid along its own x, so SetSize below takes the length first whether or not the
  // child is turned.
  if (layout.upright) display.transform().SetLocalRotation(90.0f);
  auto& block =
      display.AddComponent<SlicedSprite>(engine::Sprite::Load(pictures.cap.sprite, pictures.cap.pixelsPerUnit),
                                         engine::Sprite::Load(pictures.middle.sprite, pictures.middle.pixelsPerUnit));
  block.SetSize({layout.length, layout.thickness});
  block.SetColor(tint);
  block.SetSortingLayerName(layer);
  block.SetSortingOrder(order);
  return block;
}
