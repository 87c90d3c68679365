#include "scenes/game/TutorialsBuilder.h"

// Empty until the panel is laid out.
void TutorialsBuilder::Build(engine::GameObject& /*canvas*/, GameUIController& /*ui*/) {}
