#pragma once
// The chest of a won key level: GameUIController decides its content and payment, GameChest
// runs the chest. Implemented in GameUIControllerChest.cpp (and GameChest); laid out by
// scenes/game/ChestBuilder.
namespace engine {
class CloneMap;
}  // namespace engine
class GameChest;

struct ChestRefs {
  GameChest* GameChestRef = nullptr;

  void Remap(const engine::CloneMap& map);
};
