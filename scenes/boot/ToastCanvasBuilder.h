#pragma once
// The toast's own canvas, over every scene's interface: a dark rounded box low on the screen
// with one line of light text. Built once, by the boot; it lives across scene loads. The
// toast never takes a touch.
namespace engine {
class GameObject;
}  // namespace engine

class ToastCanvasBuilder {
 public:
  static constexpr int kSortOrder = 900;
  static engine::GameObject& Build();
};
