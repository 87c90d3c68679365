#pragma once
// A slow-down power-up: collecting it gives the player a slow-down for this level
// ("Game.CollectSlowDown") and hides its decoration.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class CollectableSlowDown : public engine::Cloneable<CollectableSlowDown> {
 public:
  engine::GameObject* LineRef = nullptr;  // decoration hidden when collected; may be empty

  void OnCollect();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&CollectableSlowDown::LineRef);
};
