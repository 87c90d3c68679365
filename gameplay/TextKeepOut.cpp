/*
 * Keeps one shared list of the enabled areas and moves a text's starting point below those its
 * rise would cross.
 */
#include "gameplay/TextKeepOut.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

std::vector<const TextKeepOut*>& TextKeepOut::Listed() {
  static std::vector<const TextKeepOut*> listed;
  return listed;
}

void TextKeepOut::OnEnable() { Listed().push_back(this); }

void TextKeepOut::OnDisable() { std::erase(Listed(), this); }

engine::Vec2 TextKeepOut::PlaceBelow(engine::Vec2 at, engine::Vec2 half, float rise, float margin) {
  // Stretches can stand one above the other (two bosses): push down until the way is clear.
  for (bool moved = true; moved;) {
    moved = false;
    for (const TextKeepOut* area : Listed()) {
      const engine::Vec2 centre = area->transform().position() + area->Offset;
      const engine::Vec2 reach{area->Size.x / 2.0f + half.x, area->Size.y / 2.0f + half.y};
      const float low = at.y, high = at.y + rise;
      if (std::abs(at.x - centre.x) >= reach.x || high <= centre.y - reach.y || low >= centre.y + reach.y) continue;
      // The text's top edge ends its rise `margin` under the area: with centre 10, height 4, half
      // height 0.5, rise 1 and margin 0.5 it starts at 6 and its top stops at 7.5. The move can
      // lead into an area already checked, hence another pass.
      at.y = centre.y - reach.y - rise - margin;
      moved = true;
    }
  }
  return at;
}
