#pragma once
// A solid block in a map part, standing or sliding from side to side between two limits.
// The ball bounces off it, unless it strikes boosted and fast, or in its perfect state: then
// the block is smashed and falls away on the "FallingObstacle" layer, through everything.
// When the player continues after a failure, every block in the lower half of the view falls.
#include "core/MessageSystemBehaviour.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"

namespace engine {
class CloneMap;
class Collision2D;
class Rigidbody2D;
}  // namespace engine
class Ball;

class Obstacle : public engine::Cloneable<Obstacle, MessageSystemBehaviour> {
 public:
  static constexpr const char* FallingLayerName = "FallingObstacle";
  // A boosted ball must strike upwards faster than this to smash the block; it goes on with
  // a fifth of the velocity it struck with.
  static constexpr float SmashSpeed = 5.0f;
  static constexpr float SmashSlowdown = 5.0f;

  // Fields, set in the template unless noted.
  float MoveVelocity = 0.0f;                    // units per second, + to the right; 0 stands
  engine::Vec2 MoveEdge{};                      // left (x) and right (y) limit of the local x
  engine::Rigidbody2D* RigidbodyRef = nullptr;  // looked up when it starts; static until it falls

  // Drops the block under gravity. A fallen block stays fallen and stops sliding.
  void Fall();
  bool IsFallen() const { return fallen_; }

  // Bus handler: "Game.MakeBottomObstaclesFall".
  void MakeBottomObstaclesFall();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void HitBy(Ball& ball);

  bool fallen_ = false;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&Obstacle::RigidbodyRef);
};
