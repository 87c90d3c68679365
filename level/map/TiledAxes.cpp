/*
 * Converts positions and sizes from Tiled pixels to world units by moving the origin, flipping y
 * and dividing by PixelsPerUnit. Rotation is worked out in pixels, before the flip.
 */
#include "level/map/TiledAxes.h"

#include <cmath>

#include "level/map/MapPartFile.h"

engine::Vec2 TiledAxes::Point(engine::Vec2 pixels) const {
  return {(pixels.x - width_ / 2.0f) / MapPartFile::PixelsPerUnit, (height_ - pixels.y) / MapPartFile::PixelsPerUnit};
}

// Corner (100, 100), size 40 by 20 and rotation 90 give a pixel centre of (90, 120).
engine::Vec2 TiledAxes::Centre(engine::Vec2 corner, engine::Vec2 size, float rotation) const {
  // With y pointing down, a clockwise turn on screen is the ordinary rotation matrix.
  const double radians = static_cast<double>(rotation) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const double hx = static_cast<double>(size.x) / 2.0;
  const double hy = static_cast<double>(size.y) / 2.0;
  const auto x = static_cast<float>(static_cast<double>(corner.x) + hx * c - hy * s);
  const auto y = static_cast<float>(static_cast<double>(corner.y) + hx * s + hy * c);
  return Point({x, y});
}

engine::Vec2 TiledAxes::Size(engine::Vec2 pixels) { return pixels / MapPartFile::PixelsPerUnit; }
