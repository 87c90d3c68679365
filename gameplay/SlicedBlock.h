#pragma once
// Blocks and lanes of any length from two pictures, an end cap and a middle (SlicedSprite):
// a child "Display" of the object shows a block of the object's size centred on it. A block
// taller than it is wide is laid along its height. The cap picture should be half as wide as
// it is high: then a square block is two caps and no middle.
#include <string>

#include "engine/system/Math.h"
#include "gameplay/PictureChild.h"

namespace engine {
class GameObject;
}
class SlicedSprite;

class SlicedBlock {
 public:
  struct Pictures {
    PictureChild::Picture cap;     // the left end
    PictureChild::Picture middle;  // stretched along the block
  };

  static SlicedSprite& Build(engine::GameObject& parent, const Pictures& pictures, engine::Vec2 size,
                             const std::string& layer, int order, engine::Color tint = engine::Color::White());

  // The block's long side and thickness, and whether it is laid along its height.
  struct Layout {
    float length = 0.0f;
    float thickness = 0.0f;
    bool upright = false;
  };
  static Layout LayoutOf(engine::Vec2 size);
};
