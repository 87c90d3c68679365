// Opening the props selection dialog; the dialog itself is SelectPropsDialog.
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "ui/game/GameUIController.h"
#include "ui/game/SelectPropsDialog.h"

void PropsDialogRefs::Remap(const engine::CloneMap& map) { map.Remap(SelectPropsDialogRef); }

void GameUIController::ShowSelectPropsDialog() {
  if (SelectPropsDialogRef == nullptr) {
    // Nothing to choose from: the level must not wait for a play that can never come.
    Log::e("Game.ShowSelectPropsDialog: the scene has no props dialog; the level starts with the props as they are");
    EventManager::instance().notify(MessageSystemEvents::Game::OnClickPlayInSelectPropsDialog);
    return;
  }
  SelectPropsDialogRef->gameObject().SetActive(true);
  SelectPropsDialogRef->Show();
}
