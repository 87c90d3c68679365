/*
 * Works the start menu from a frame-begin hook while attached. Each entry into the menu scene
 * starts a wait, after which Step closes one open dialog and waits again, or presses play.
 */
#include "app/cli/autoplay/MenuPresser.h"

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr std::string_view kMenuScene = "Start";
constexpr std::string_view kPlayButton = "StartCanvas/PlayButton";
// Dialogs the menu may open by itself, with what closes each.
constexpr std::string_view kDialogs[][2] = {
    {"StartCanvas/EvaluationDialog", "StartCanvas/EvaluationDialog/CloseButton"},
    {"StartCanvas/ExpectMoreLevels", "StartCanvas/ExpectMoreLevels/CloseButton"},
};

bool Shown(std::string_view path) {
  const engine::GameObject* object = engine::ui::EventSystem::FindByPath(path);
  return object != nullptr && object->activeInHierarchy();
}

}  // namespace

MenuPresser::~MenuPresser() { Detach(); }

// The hook captures this object, so the destructor has to detach it; attaching twice registers it
// once.
void MenuPresser::Attach() {
  if (!hook_) hook_ = engine::FrameHooks::AddFrameBegin([this] { Step(); });
}

void MenuPresser::Detach() {
  if (hook_) engine::FrameHooks::Remove(*hook_);
  hook_.reset();
}

void MenuPresser::Step() {
  const long long frame = engine::Time::frameCount();
  const bool inMenu = engine::SceneManager::GetActiveSceneName() == kMenuScene;
  if (inMenu && !inMenu_) {
    enteredFrame_ = frame;
    pressed_ = false;
  }
  inMenu_ = inMenu;
  // Entered at frame 100, the menu is first acted on at frame 130; a dialog closed then puts the
  // next action at 160.
  if (!inMenu || pressed_ || frame - enteredFrame_ < kLookFrames) return;
  for (const auto& dialog : kDialogs) {
    if (Shown(dialog[0])) {
      engine::ui::EventSystem::ClickAt(dialog[1]);
      // The dialog's hide animation runs before the menu is free again.
      enteredFrame_ = frame;
      return;
    }
  }
  // A click that does not land leaves pressed_ unset, so play is tried again next frame.
  if (engine::ui::EventSystem::ClickAt(kPlayButton)) {
    pressed_ = true;
    ++presses_;
  }
}
