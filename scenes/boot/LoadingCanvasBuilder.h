#pragma once
// The scene transition's canvas, over every scene's interface and under the toast: the cover
// with its round hole (LoadingIris), the mask the hole follows, and the three game
// description screens (boss, key, reward), each an icon over its text. Built once, by the
// boot; Loading keeps it across scene loads. The description labels are returned for the
// boot scene's language binding.
#include <array>

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

class LoadingCanvasBuilder {
 public:
  static constexpr int kSortOrder = 800;
  static constexpr const char* kName = "LoadingCanvas";

  struct Built {
    engine::GameObject* canvas = nullptr;
    // Boss, key, reward: the order of AllGameDes.
    std::array<engine::ui::Label*, 3> gameDes{};
  };
  static Built Build();
};
