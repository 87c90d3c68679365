#include "scenes/game/FailPanelBuilder.h"

// Empty until the panel is laid out.
void FailPanelBuilder::Build(engine::GameObject& /*canvas*/, GameUIController& /*ui*/) {}
