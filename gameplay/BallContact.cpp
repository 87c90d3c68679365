/*
 * Finds the ball behind a contact by testing the collider's own object first and then its attached
 * body's object, so an untagged collider on a child of the ball still resolves.
 */
#include "gameplay/BallContact.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Ball.h"

namespace {

// A tagged object without the component also gives null.
Ball* TaggedBall(const engine::GameObject& object) {
  return object.CompareTag("Ball") ? object.GetComponent<Ball>() : nullptr;
}

}  // namespace

Ball* BallContact::BallOf(const engine::Collider2D& other) {
  if (Ball* ball = TaggedBall(other.gameObject())) return ball;
  const engine::Rigidbody2D* body = other.attachedRigidbody();
  return body != nullptr ? TaggedBall(body->gameObject()) : nullptr;
}

Ball* BallContact::BallOf(const engine::Collision2D& collision) { return BallOf(collision.collider()); }
