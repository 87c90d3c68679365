/*
 * Handles the ball on leaving the zone: hooked balls are filtered out, the trail is cleared, and
 * the sign of the horizontal velocity decides whether Wrap runs.
 */
#include "gameplay/Edge.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"

void Edge::OnTriggerExit2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Ball")) return;
  Ball* ball = other.gameObject().GetComponent<Ball>();
  if (ball == nullptr || ball->Connected() || ball->BallRigidbody == nullptr) return;
  if (ball->Trail != nullptr) ball->Trail->Clear();
  if (!IsComingBack(ball->BallRigidbody->velocity())) Wrap(*ball);
}

bool Edge::IsComingBack(engine::Vec2 velocity) const {
  // A ball moving straight up or down is not coming back: it wraps.
  return Position == EdgePosition::Left ? velocity.x > 0.0f : velocity.x < 0.0f;
}

float Edge::ReappearX() const {
  // With the left zone at x = -3.25, inside is 2.9 and the ball reappears at +2.9. This relies on
  // both sides being equally far from x = 0.
  const float inside = std::abs(transform().position().x) - kReappearInside;
  return Position == EdgePosition::Left ? inside : -inside;
}

void Edge::Wrap(Ball& ball) const {
  engine::Transform& at = ball.transform();
  at.SetPosition({ReappearX(), at.position().y});
  // Local 1 with world 3 gives -2, cancelling the parents' offset of 2.
  at.SetLocalZ(at.localZ() - at.z());  // depth 0 in the world
}
