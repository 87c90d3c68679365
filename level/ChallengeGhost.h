#pragma once
// The ghost of a challenge: a faint ball flying the best run's path beside the player's, by
// the challenge clock (it starts, pauses and stops with it), and the recorder that keeps the
// player's own path so that a run beating the best leaves its ghost for the next attempt.
// Only a picture: it reads the level rules and the ball, has no collider, publishes and
// handles nothing, so a run goes the same with the ghost, without it or with it switched off.
#include <optional>
#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"
#include "engine/system/Math.h"
#include "level/GhostPath.h"

namespace engine {
class CloneMap;
class SpriteRenderer;
}  // namespace engine
class GameController;

class ChallengeGhost : public engine::Cloneable<ChallengeGhost> {
 public:
  // Set in the scene.
  GameController* Rules = nullptr;
  engine::SpriteRenderer* GhostBall = nullptr;  // on an object of its own, inactive until flown
  engine::Color Tint{1.0f, 1.0f, 1.0f, 0.5f};   // over the ball's own look

  void Start() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Takes the samples whose clock times this frame has passed, between the last position
  // seen and this one.
  void Record(float time, engine::Vec2 at);
  void KeepIfBest();
  void Fly(float time);
  void ShowGhost(bool show);
  void DressGhost();

  std::string levelIndex_;
  std::optional<float> bestAtStart_;
  std::optional<GhostPath> best_;
  GhostPath recording_;
  int nextSample_ = 0;
  float lastTime_ = 0.0f;
  engine::Vec2 lastAt_{};
  bool dressed_ = false;
  bool kept_ = false;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&ChallengeGhost::Rules, &ChallengeGhost::GhostBall);
};
