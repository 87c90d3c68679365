#pragma once
// Every object the ball meets asks the same first question of a contact: is the other side
// the ball? Only an object tagged "Ball" that carries the Ball component counts.
class Ball;

namespace engine {
class Collider2D;
class Collision2D;
}  // namespace engine

class BallContact {
 public:
  // The ball behind the collider (on its object or on the object of its body), else null.
  static Ball* BallOf(const engine::Collider2D& other);
  static Ball* BallOf(const engine::Collision2D& collision);
};
