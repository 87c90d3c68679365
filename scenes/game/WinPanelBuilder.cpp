#include "scenes/game/WinPanelBuilder.h"

// Empty until the panel is laid out.
void WinPanelBuilder::Build(engine::GameObject& /*canvas*/, GameUIController& /*ui*/) {}
