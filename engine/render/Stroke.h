#pragma once
// A polyline whose width and colour change from point to point (ropes that taper, trails that
// fade), with the same one-pixel soft edge as Draw's shapes and optional round caps. Points
// are given in world units and mapped by the Draw's mapping when drawn. The buffers are
// kept: once they have grown to the longest line, building and drawing allocate nothing.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/system/Math.h"

namespace engine {

class Draw;

class Stroke {
 public:
  void Clear() { points_.clear(); }
  void Reserve(std::size_t points);
  // A width that is not positive and finite draws nothing at that point.
  void Add(Vec2 at, float width, Color color);
  std::size_t size() const { return points_.size(); }

  void Render(Draw& draw, bool roundCaps);

 private:
  struct Point {
    Vec2 at;
    float width;
    Color color;
  };
  struct Mapped {
    Vec2 at;  // pixels
    float solid;
    float faded;
    SDL_Color color;
  };
  void MapPoints(const Draw& draw);
  Vec2 SideAt(std::size_t i) const;
  void AddCap(std::size_t i, Vec2 side, Vec2 outward);

  std::vector<Point> points_;
  std::vector<Mapped> mapped_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
