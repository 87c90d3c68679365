/*
 * Draws a lane as a band over its rectangle with a row of arrows one draw order above. The band's
 * own layout gives the length, thickness and direction the arrows follow.
 */
#include "level/map/builders/LaneArt.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

void LaneArt::Build(engine::GameObject& lane, const MapObjectLooks::Lane& looks, engine::Vec2 size,
                    const std::string& layer, int order) {
  SlicedBlock::Build(lane, looks.band, size, layer, order);
  const SlicedBlock::Layout layout = SlicedBlock::LayoutOf(size);
  engine::GameObject& arrows = engine::GameObject::Create("Arrows", &lane.transform());
  // Rounds down, so arrows stand no closer than the spacing, except that a very short lane still
  // gets one. A length of 3.0 with spacing 0.8 gives 3 arrows and a step of 1.0, placed at -1, 0
  // and 1.
  const int count = std::max(1, static_cast<int>(layout.length / looks.arrowSpacing));
  const float step = layout.length / static_cast<float>(count);
  const float height = layout.thickness * looks.arrowHeight;
  for (int i = 0; i < count; ++i) {
    engine::SpriteRenderer& arrow = PictureChild::Add(arrows, "Arrow", looks.arrow, layer, order + 1);
    const float native = arrow.sprite().size().y;
    arrow.transform().SetLocalScale(native > 0.0f ? height / native : 1.0f);
    const float along = -layout.length / 2.0f + step * (static_cast<float>(i) + 0.5f);
    arrow.transform().SetLocalPosition(layout.upright ? engine::Vec2{0.0f, along} : engine::Vec2{along, 0.0f});
  }
}
