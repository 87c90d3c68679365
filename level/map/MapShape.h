#pragma once
// The Tiled shapes a map-part object may have.
enum class MapShape { Point, Rectangle, Ellipse };

constexpr const char* MapShapeName(MapShape shape) {
  switch (shape) {
    case MapShape::Point:
      return "point";
    case MapShape::Rectangle:
      return "rectangle";
    case MapShape::Ellipse:
      return "ellipse";
  }
  return "?";
}
