#include "scenes/game/TurntableBuilder.h"

// Empty until the panel is laid out.
void TurntableBuilder::Build(engine::GameObject& /*canvas*/, GameUIController& /*ui*/) {}
