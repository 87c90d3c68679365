#include "app/cli/BackKey.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr std::string_view kPauseButton = "Canvas/HUD/PauseButton";
// Up while a help has frozen the level: it takes every tap, the pause button's too.
constexpr std::string_view kTopInputLayer = "Canvas/TopInputLayer";

// The lessons, each closed by its OK.
constexpr BackKey::Target kLessons[] = {
    {"Canvas/SelectPropsDialog/Tutorial", "Canvas/SelectPropsDialog/Tutorial/OKButton"},
    {"Canvas/TutorialTextForNewPlayer", "Canvas/TutorialTextForNewPlayer/OKButton"},
    {"Canvas/TutorialForPerfect", "Canvas/TutorialForPerfect/OKButton"},
    {"Canvas/TutorialForLineRange", "Canvas/TutorialForLineRange/OKButton"},
    {"Canvas/TutorialForSlowDown", "Canvas/TutorialForSlowDown/OKButton"},
};

// Topmost first: a dialog over the menu, then the game's pause dialog, a lesson, then the
// pause itself.
constexpr BackKey::Target kTargets[] = {
    {"StartCanvas/EvaluationDialog", "StartCanvas/EvaluationDialog/CloseButton"},
    {"StartCanvas/ExpectMoreLevels", "StartCanvas/ExpectMoreLevels/CloseButton"},
    {"StartCanvas/SettingsDialog", "StartCanvas/SettingsDialog/CloseButton"},
    {"Canvas/PauseDialog", "Canvas/PauseDialog/ResumeButton"},
    kLessons[0],
    kLessons[1],
    kLessons[2],
    kLessons[3],
    kLessons[4],
    {kPauseButton, kPauseButton},
};

bool Shown(std::string_view path) {
  const engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
  return object != nullptr && object->activeInHierarchy() && !object->isDestroyed();
}

// The pause button pressed as its finger would, or, under a help's top input layer (which
// would take the tap and resume the level), through its own click: the same rules run.
bool PressPause() {
  if (!Shown(kTopInputLayer)) return engine::ui::EventSystem::ClickAt(kPauseButton);
  engine::GameObject* object = engine::ui::EventSystem::FindByPath(kPauseButton);
  auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr || !button->interactable()) return false;
  button->onClick.Invoke();
  return true;
}

}  // namespace

std::span<const BackKey::Target> BackKey::Targets() { return kTargets; }

bool BackKey::Press() {
  for (const Target& target : kTargets) {
    if (!Shown(target.shown)) continue;
    return target.button == kPauseButton ? PressPause() : engine::ui::EventSystem::ClickAt(target.button);
  }
  return false;
}

bool BackKey::CloseLesson() {
  for (const Target& target : kLessons) {
    if (Shown(target.shown)) return engine::ui::EventSystem::ClickAt(target.button);
  }
  return false;
}

bool BackKey::Pause() {
  if (Shown("Canvas/PauseDialog") || !Shown(kPauseButton)) return false;
  return PressPause();
}
