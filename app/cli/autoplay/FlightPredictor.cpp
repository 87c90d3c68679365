/*
 * Closed-form guesses of the ball's position and velocity a given time ahead, with no state kept
 * between calls. Boosted and Lifted play a fixed phase first and hand the time left over to
 * Ballistic.
 */
#include "app/cli/autoplay/FlightPredictor.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

// Only the release speed matters, not its direction: speed 4 rises at 6, without gravity, and is 6
// units up after one second.
FlightPredictor::State FlightPredictor::Boosted(State release, Vec2 gravity, float seconds) {
  const Vec2 up{0.0f, release.velocity.Length() * kBoostFactor};
  const float boosted = std::min(seconds, kBoostSeconds);
  const State top{release.position + up * boosted, up};
  return seconds <= kBoostSeconds ? top : Ballistic(top, gravity, seconds - kBoostSeconds);
}

FlightPredictor::State FlightPredictor::Lifted(State entry, Vec2 gravity, float seconds) {
  const Vec2 drift = entry.velocity.Normalized() * kLiftDriftSpeed;
  const float held = std::min(seconds, kLiftHoldSeconds);
  // The entry speed is dropped and its direction kept, so a full hold drifts 3 * 0.4 = 1.2 units.
  const State fired{entry.position + drift * held, Vec2{0.0f, kLiftSpeed}};
  return seconds <= kLiftHoldSeconds ? State{fired.position, drift}
                                     : Ballistic(fired, gravity, seconds - kLiftHoldSeconds);
}

float FlightPredictor::AngularSpeed(Vec2 node, State now) {
  const Vec2 r = now.position - node;
  const float r2 = r.SqrLength();
  return r2 < 1e-8f ? 0.0f : Vec2::Cross(r, now.velocity) / r2;
}

// Any speed along the line is lost: from (2, 0) off the node, velocity (3, 4) turns at 2 radians a
// second and keeps only the 4.
FlightPredictor::State FlightPredictor::Swing(Vec2 node, State now, float seconds) {
  const Vec2 r = now.position - node;
  const float radius = r.Length();
  const float omega = AngularSpeed(node, now);
  const float angle = std::atan2(r.y, r.x) + omega * seconds;
  const Vec2 radial{std::cos(angle), std::sin(angle)};
  // The tangent of the turning direction, at the speed round the circle.
  const Vec2 tangent{-radial.y * omega * radius, radial.x * omega * radius};
  return {node + radial * radius, tangent};
}

int FlightPredictor::NearestNode(const std::vector<Vec2>& nodes, Vec2 from, float viewBottom) {
  int best = -1;
  float bestDistance = 0.0f;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].y < viewBottom) continue;
    const float distance = Vec2::Distance(nodes[i], from);
    // The strict comparison keeps the earlier node on ties; NodeFinder must give the same answers.
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}
