#pragma once
// A block of any length drawn from two pictures: an end cap (mirrored at the far end) and a
// middle stretched between the caps, all as tall as the block, so rims and rounded corners
// keep their shape. The pieces share their edges in one mesh, so no seam shows where they
// meet (separately placed sprites round apart by a pixel). Laid along the object's x.
//
// Each piece is a fan of four triangles round its centre: SDL's software renderer turns two
// triangles that make an upright rectangle into a plain copy and loses a quarter turn of the
// picture on the way (a block stood on end).
#include <SDL.h>

#include <array>
#include <utility>

#include "engine/anim/Tintable.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

class SlicedSprite : public engine::Cloneable<SlicedSprite, engine::Renderable>, public engine::Tintable {
 public:
  SlicedSprite() = default;
  SlicedSprite(engine::Sprite cap, engine::Sprite middle) : cap_(std::move(cap)), middle_(std::move(middle)) {}

  const engine::Sprite& cap() const { return cap_; }
  const engine::Sprite& middle() const { return middle_; }
  // Length along x and thickness along y, in the object's units.
  engine::Vec2 size() const { return size_; }
  void SetSize(engine::Vec2 size) { size_ = size; }
  // How long each cap is: the cap picture's shape at the block's thickness, at most half the
  // length (a short block is two caps).
  float CapLength() const;

  engine::Color color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  void SetTint(engine::Color color) override { color_ = color; }
  engine::Color Tint() const override { return color_; }

  void Render(engine::Draw& draw) override;

 private:
  void Quad(std::size_t at, const engine::Draw& draw, float x0, float x1, float u0, float u1, SDL_Color color);

  engine::Sprite cap_;
  engine::Sprite middle_;
  engine::Vec2 size_{1.0f, 1.0f};
  engine::Color color_ = engine::Color::White();
  static constexpr std::size_t kQuadVertices = 5;  // four corners and the centre
  std::array<SDL_Vertex, 2 * kQuadVertices> vertices_{};
  static constexpr std::array<int, 24> kTwoFans{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 5, 6, 9, 6, 7, 9, 7, 8, 9, 8, 5, 9};
};
