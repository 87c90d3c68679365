#include "scenes/demo/DemoSwing.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"

using engine::Color;
using engine::Vec2;

namespace {
constexpr float kBallRadius = 0.18f;
constexpr float kAngularSpeed = 4.2f;  // radians per second around a node
constexpr float kSwingSeconds = 1.6f;  // at least this long on a node before letting go
constexpr float kFlightSeconds = 0.55f;
constexpr float kFlightArc = 0.9f;  // how far the flight bows above the straight line
const Color kRope{0.96f, 0.93f, 0.85f, 1.0f};
const Color kNode{0.99f, 0.80f, 0.25f, 1.0f};
const Color kBall{0.98f, 0.36f, 0.35f, 1.0f};
}  // namespace

void DemoSwing::Start() {
  ball_ = nodes_[0] + Vec2{0.0f, -rope_};
  Hook(0);
}

void DemoSwing::Hook(std::size_t node) {
  // Published so that traces, --until and scripts have something to follow in the demo.
  EventManager::instance().notify("Demo.Hook", EventMessage(static_cast<int>(node)));
  node_ = node;
  hooked_ = true;
  phaseTime_ = 0.0f;
  const Vec2 offset = ball_ - nodes_[node_];
  angle_ = std::atan2(offset.x, -offset.y);
  // Swing towards the side the next node is on, so the release carries the ball there.
  const bool nextIsRight = node_ + 1 < nodes_.size() && nodes_[node_ + 1].x > nodes_[node_].x;
  direction_ = nextIsRight ? -1.0f : 1.0f;
}

void DemoSwing::Update() {
  const float dt = engine::Time::deltaTime();
  phaseTime_ += dt;
  if (hooked_) {
    angle_ += direction_ * kAngularSpeed * dt;
    ball_ = nodes_[node_] + Vec2{std::sin(angle_), -std::cos(angle_)} * rope_;
    // Let go on the rising side, below the node, heading for the next one.
    const float side = std::sin(angle_) * -direction_;
    const bool rising = std::cos(angle_) > 0.3f && side > 0.4f;
    if (phaseTime_ > kSwingSeconds && rising && node_ + 1 < nodes_.size()) {
      hooked_ = false;
      phaseTime_ = 0.0f;
      flightFrom_ = ball_;
      flightTo_ = nodes_[node_ + 1] + Vec2{0.0f, -rope_};
    } else if (node_ + 1 == nodes_.size() && phaseTime_ > 3.0f) {
      ball_ = nodes_[0] + Vec2{0.0f, -rope_};
      Hook(0);
    }
  } else {
    const float t = std::min(1.0f, phaseTime_ / kFlightSeconds);
    ball_ = Vec2::Lerp(flightFrom_, flightTo_, t) + Vec2{0.0f, kFlightArc * 4.0f * t * (1.0f - t)};
    if (t >= 1.0f) Hook(node_ + 1);
  }
  RememberTrail();
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Transform& t = camera->gameObject().transform();
    const Vec2 p = t.position();
    // The view climbs with the ball and never goes down.
    const float target = std::max(p.y, ball_.y + 1.5f);
    t.SetPosition({p.x, p.y + (target - p.y) * std::min(1.0f, 3.0f * dt)});
  }
}

void DemoSwing::RememberTrail() {
  trail_[trailHead_] = ball_;
  trailHead_ = (trailHead_ + 1) % trail_.size();
  trailCount_ = std::min(trailCount_ + 1, trail_.size());
}

void DemoSwing::Render(engine::Draw& draw) {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    draw.Circle(nodes_[i], 0.16f, kNode);
    draw.Ring(nodes_[i], 0.26f, 0.05f, Color{kNode.r, kNode.g, kNode.b, i == node_ ? 0.9f : 0.35f});
  }
  for (std::size_t i = 0; i < trailCount_; ++i) {
    const std::size_t index = (trailHead_ + trail_.size() - trailCount_ + i) % trail_.size();
    const float t = static_cast<float>(i + 1) / static_cast<float>(trailCount_);
    draw.Circle(trail_[index], kBallRadius * (0.3f + 0.6f * t), Color{kBall.r, kBall.g, kBall.b, 0.35f * t});
  }
  if (hooked_) draw.Line(nodes_[node_], ball_, 0.05f, kRope);
  draw.Circle(ball_, kBallRadius, kBall);
  draw.Circle(ball_ + Vec2{-0.05f, 0.06f}, kBallRadius * 0.35f, Color{1, 1, 1, 0.55f});
}
