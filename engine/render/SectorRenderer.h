#pragma once
// A filled slice of a disc around its object: the guidance prop's "release here" sector.
// It spans from startAngle counter-clockwise through sweepAngle degrees (0 is the object's
// +x axis), at `radius` world units, and turns, scales and mirrors with its object (a
// negative x scale mirrors it for clockwise swings). A sweep of 360 or more is the whole disc.
// The rim has the one-pixel soft edge of Draw's shapes; edgeSoftness widens the rim's fade
// inwards, in world units. Changing the sweep every frame allocates nothing.
#include <SDL.h>

#include <vector>

#include "engine/anim/Tintable.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

namespace engine {

class SectorRenderer : public Cloneable<SectorRenderer, Renderable>, public Tintable {
 public:
  SectorRenderer() = default;

  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float startAngle() const { return startAngle_; }
  void SetStartAngle(float degrees) { startAngle_ = degrees; }
  // Clamped to 0 .. 360; a value that is not finite draws nothing.
  float sweepAngle() const { return sweepAngle_; }
  void SetSweepAngle(float degrees) { sweepAngle_ = degrees; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float edgeSoftness() const { return edgeSoftness_; }
  void SetEdgeSoftness(float worldUnits) { edgeSoftness_ = worldUnits; }

  void SetTint(Color color) override { color_ = color; }
  Color Tint() const override { return color_; }

  void Render(Draw& draw) override;

 private:
  struct Rim {
    Vec2 solid;  // pixels
    Vec2 faded;
  };
  void BuildRim(const Draw& draw, float sweepRadians, int segments);
  void AddFan(SDL_Color color);
  // `towardsInside` points from the apex into the sector; the fade goes the other way.
  void AddStraightEdge(Vec2 apex, const Rim& end, Vec2 towardsInside, SDL_Color color);

  float radius_ = 1.0f;
  float startAngle_ = 0.0f;
  float sweepAngle_ = 90.0f;
  Color color_ = Color::White();
  float edgeSoftness_ = 0.0f;

  Vec2 apex_;
  std::vector<Rim> rim_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
