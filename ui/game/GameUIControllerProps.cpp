// Opening the props selection dialog. Placeholder until the dialog is built.
#include "core/EventMessage.h"
#include "engine/scene/CloneMap.h"
#include "ui/game/GameUIController.h"

void PropsDialogRefs::Remap(const engine::CloneMap& /*map*/) {
  // SelectPropsDialogRef joins once SelectPropsDialog is defined.
}

void GameUIController::ShowSelectPropsDialog(const EventMessage* /*msg*/) {}
