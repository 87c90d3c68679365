#include "ui/game/GameUIController.h"

#include "core/CoroutineHelper.h"
#include "core/EventHandler.h"
#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

using Events = MessageSystemEvents;

GameUIController::GameUIController(const GameUIController& other)
    : engine::Cloneable<GameUIController, MessageSystemBehaviour>(other),
      FailPanelForLevelsMode(other.FailPanelForLevelsMode),
      FingerHint(other.FingerHint),
      PauseButton(other.PauseButton) {}

void GameUIController::Awake() {
  RegisterEvent(Events::Game::ContinueDirectly, EventHandler::Of<&GameUIController::ContinueDirectly>(this));
}

void GameUIController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(FailPanelForLevelsMode);
  map.Remap(FingerHint);
  map.Remap(PauseButton);
}

void GameUIController::ContinueDirectly(const EventMessage* /*msg*/) { ContinueGame(); }

void GameUIController::ContinueGame() {
  SetUIPanelVisiable(FailPanelForLevelsMode, false);
  EventManager::instance().notify(Events::Game::Continue);
  StartRoutine(CoroutineHelper::CoroutineDelay(kFingerHintDelay, [this] {
    if (FingerHint != nullptr) FingerHint->SetActive(true);
  }));
  if (PauseButton != nullptr) PauseButton->SetActive(true);
}

void GameUIController::SetUIPanelVisiable(engine::GameObject* panel, bool visible) const {
  if (panel != nullptr) panel->SetActive(visible);
}
