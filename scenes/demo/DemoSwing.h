#pragma once
// The demo run's only actor: a ball that swings around a column of nodes, lets go and hooks
// the next one, drawn with flat shapes. It needs no physics and no tables, so the demo shows
// the window, renderer and clock working on any machine.
#include <array>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/scene/Cloneable.h"
#include "engine/system/Math.h"

class DemoSwing : public engine::Cloneable<DemoSwing, engine::Renderable> {
 public:
  explicit DemoSwing(std::vector<engine::Vec2> nodes) : nodes_(std::move(nodes)) {}

  void Start() override;
  void Update() override;
  void Render(engine::Draw& draw) override;

 private:
  void Hook(std::size_t node);
  void RememberTrail();

  std::vector<engine::Vec2> nodes_;
  std::size_t node_ = 0;
  bool hooked_ = true;
  float angle_ = 0.0f;      // radians from straight down, around the hooked node
  float direction_ = 1.0f;  // counter-clockwise 1, clockwise -1
  float rope_ = 1.1f;
  float phaseTime_ = 0.0f;
  engine::Vec2 ball_;
  engine::Vec2 flightFrom_;
  engine::Vec2 flightTo_;
  std::array<engine::Vec2, 24> trail_{};
  std::size_t trailCount_ = 0;
  std::size_t trailHead_ = 0;
};
