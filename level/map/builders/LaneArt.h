#pragma once
// The look of a speed lane: a band over the lane's rectangle and arrows along it, spaced
// evenly, always pointing the way the lane sends the ball.
#include <string>

#include "engine/system/Math.h"
#include "level/map/builders/MapObjectLooks.h"

namespace engine {
class GameObject;
}

class LaneArt {
 public:
  static void Build(engine::GameObject& lane, const MapObjectLooks::Lane& looks, engine::Vec2 size,
                    const std::string& layer, int order);
};
