#pragma once
// Tiled's pixels (origin top left, y down, rotation clockwise about an object's top-left
// corner) to a part's world units (origin bottom centre, y up, anticlockwise).
#include "engine/system/Math.h"

class TiledAxes {
 public:
  TiledAxes(float pixelWidth, float pixelHeight) : width_(pixelWidth), height_(pixelHeight) {}

  engine::Vec2 Point(engine::Vec2 pixels) const;
  // Centre of a rectangle or ellipse whose corner (Tiled's x, y) is `corner`, turned by
  // `rotation` degrees clockwise about that corner: the corner plus its rotated half size.
  engine::Vec2 Centre(engine::Vec2 corner, engine::Vec2 size, float rotation) const;
  static engine::Vec2 Size(engine::Vec2 pixels);
  static float Angle(float rotation) { return rotation == 0.0f ? 0.0f : -rotation; }

 private:
  float width_;
  float height_;
};
