#pragma once
// A named child object showing one picture: how the map objects and the ball's effects put
// their looks together. A missing picture is reported by the loader and draws nothing.
#include <string>

#include "engine/system/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class PictureChild {
 public:
  struct Picture {
    std::string sprite;  // resource path, "Res/MapObjects/Coin"
    float pixelsPerUnit = 100.0f;
  };

  static engine::SpriteRenderer& Add(engine::GameObject& parent, const std::string& name, const Picture& picture,
                                     const std::string& layer, int order);
  // The same, scaled so that the picture spans `size` world units (no scale when it is missing).
  static engine::SpriteRenderer& AddFitted(engine::GameObject& parent, const std::string& name, const Picture& picture,
                                           engine::Vec2 size, const std::string& layer, int order);
  // The local scale that makes the renderer's picture span `size`; 1 without a picture.
  static engine::Vec2 ScaleToFit(const engine::SpriteRenderer& renderer, engine::Vec2 size);
};
