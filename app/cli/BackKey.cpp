/*
 * Turns a key press or a lost focus into a click on an on-screen button. Objects are looked up by
 * path on each call, so no scene pointer outlives a scene change and a path absent from the
 * current scene counts as not shown.
 */
#include "app/cli/BackKey.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr std::string_view kPauseButton = "Canvas/HUD/PauseButton";

// Topmost first: a dialog over the menu, then the game's pause dialog, then the pause itself.
constexpr BackKey::Target kTargets[] = {
    {"StartCanvas/EvaluationDialog", "StartCanvas/EvaluationDialog/CloseButton"},
    {"StartCanvas/ExpectMoreLevels", "StartCanvas/ExpectMoreLevels/CloseButton"},
    {"StartCanvas/SettingsDialog", "StartCanvas/SettingsDialog/CloseButton"},
    {"Canvas/PauseDialog", "Canvas/PauseDialog/ResumeButton"},
    {kPauseButton, kPauseButton},
};

bool Shown(std::string_view path) {
  const engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
  return object != nullptr && object->activeInHierarchy() && !object->isDestroyed();
}

}  // namespace

std::span<const BackKey::Target> BackKey::Targets() { return kTargets; }

bool BackKey::Press() {
  for (const Target& target : kTargets) {
    // The walk ends at the first shown target even if its click fails, so nothing beneath an open
    // dialog is pressed.
    if (Shown(target.shown)) return engine::ui::EventSystem::ClickAt(target.button);
  }
  return false;
}

bool BackKey::Pause() {
  if (Shown("Canvas/PauseDialog") || !Shown(kPauseButton)) return false;
  return engine::ui::EventSystem::ClickAt(kPauseButton);
}
