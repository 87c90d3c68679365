#pragma once
// The start menu's canvas: background art, the coin counter and settings button at the top,
// the point the decorative node hangs from, the level label, the play and rate buttons, then
// the dialogs (StartDialogsBuilder) over them.
namespace engine {
class GameObject;
}  // namespace engine
class StartUIController;

class StartMenuBuilder {
 public:
  static engine::GameObject& Build(StartUIController& ui);
};
