#include "scenes/game/PropsDialogBuilder.h"

// Empty until the panel is laid out.
void PropsDialogBuilder::Build(engine::GameObject& /*canvas*/, GameUIController& /*ui*/) {}
