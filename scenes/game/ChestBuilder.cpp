#include "scenes/game/ChestBuilder.h"

// Empty until the panel is laid out.
void ChestBuilder::Build(engine::GameObject& /*canvas*/, GameUIController& /*ui*/) {}
