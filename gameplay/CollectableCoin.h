#pragma once
// A coin: collecting it tells the HUD ("Game.CollectCoinInLevel") and hides its decoration.
#include "engine/scene/Cloneable.h"
#include "engine/scene/References.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

class CollectableCoin : public engine::Cloneable<CollectableCoin> {
 public:
  engine::GameObject* LineRef = nullptr;  // decoration hidden when collected; may be empty

  void OnCollect();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 public:
  // The members that point at objects: copies take them over and Instantiate redirects them.
  static constexpr auto kReferences = engine::References(&CollectableCoin::LineRef);
};
