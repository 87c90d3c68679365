// The chest of a won key level: its content and payment. Placeholder until the chest is
// built.
#include "engine/scene/CloneMap.h"
#include "ui/game/GameUIController.h"

void ChestRefs::Remap(const engine::CloneMap& /*map*/) {
  // GameChestRef joins once GameChest is defined.
}

void GameUIController::ShowChest() {}
