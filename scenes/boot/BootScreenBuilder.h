#pragma once
// The boot scene's interface: the game's picture (a ball hanging from a node), the loading
// text and the one-second progress bar, whose fill Main drives. The boot scene's language
// binding is on this canvas; it also fills the transition's description screens.
#include <array>

class Main;
namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

class BootScreenBuilder {
 public:
  static constexpr const char* kName = "BootCanvas";
  // gameDes: the description labels of the transition canvas (boss, key, reward).
  static engine::GameObject& Build(Main& main, const std::array<engine::ui::Label*, 3>& gameDes);
};
