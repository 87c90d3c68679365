/*
 * Hangs a new object under a parent and gives it a renderer for the loaded picture. The sorting
 * layer and order are set on that renderer, which is returned for further changes. AddFitted goes
 * through Add first because the scale is worked out from the sprite the renderer already holds.
 */
#include "gameplay/PictureChild.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

engine::SpriteRenderer& PictureChild::Add(engine::GameObject& parent, const std::string& name, const Picture& picture,
                                          const std::string& layer, int order) {
  engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
  auto& renderer =
      object.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(picture.sprite, picture.pixelsPerUnit));
  renderer.SetSortingLayerName(layer);
  renderer.SetSortingOrder(order);
  return renderer;
}

engine::SpriteRenderer& PictureChild::AddFitted(engine::GameObject& parent, const std::string& name,
                                                const Picture& picture, engine::Vec2 size, const std::string& layer,
                                                int order) {
  engine::SpriteRenderer& renderer = Add(parent, name, picture, layer, order);
  renderer.transform().SetLocalScale(ScaleToFit(renderer, size));
  return renderer;
}

engine::Vec2 PictureChild::ScaleToFit(const engine::SpriteRenderer& renderer, engine::Vec2 size) {
  const engine::Vec2 native = renderer.sprite().size();
  // A side of zero would divide by zero below.
  if (native.x <= 0.0f || native.y <= 0.0f) return {1.0f, 1.0f};
  // Each axis is scaled by itself, so the picture may be stretched: 2 by 1 fitted to 3 by 3 gives
  // 1.5 and 3.
  return {size.x / native.x, size.y / native.y};
}
