#pragma once
// A coin: collecting it tells the HUD ("Game.CollectCoinInLevel") and hides its decoration.
#include "engine/scene/Cloneable.h"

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
};
