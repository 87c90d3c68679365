#include "scenes/game/ChallengeGhostBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "level/ChallengeGhost.h"

namespace {
// Faint enough never to be taken for the player's ball, clear enough to race; cool, so that
// it is not taken for one of the backgrounds' pale bubbles either.
constexpr engine::Color kGhostTint{0.6f, 0.95f, 1.0f, 0.6f};
// Under the ball and its trail (order -1) on the ball's layer.
constexpr int kGhostOrder = -2;
}  // namespace

void ChallengeGhostBuilder::Build(GameController& rules) {
  engine::GameObject& object = engine::GameObject::Create("ChallengeGhost");
  engine::GameObject& ball = engine::GameObject::Create("GhostBall");
  auto& sprite = ball.AddComponent<engine::SpriteRenderer>();
  sprite.SetSortingLayerName("Ball");
  sprite.SetSortingOrder(kGhostOrder);
  ball.SetActive(false);
  auto& ghost = object.AddComponent<ChallengeGhost>();
  ghost.Rules = &rules;
  ghost.GhostBall = &sprite;
  ghost.Tint = kGhostTint;
}
