#pragma once
// The frame's drawing pass: clear to the main camera's background, then every enabled
// renderable back to front through that camera. The main loop's render hook calls Render
// once a frame; screenshots are taken after it and before Display::Present.
#include <cstddef>
#include <functional>

namespace engine {

class Display;
class Draw;
class Renderable;

class Renderer {
 public:
  static void Render(Display& display);

  // Renderables that would be drawn now, and how many the last Render drew.
  static std::size_t RegisteredCount();
  static std::size_t LastDrawCount();

  // Drawn after the world, in screen pixels (the interface installs its canvases here); it
  // runs also when there is no camera. Empty: none.
  static void SetOverlay(std::function<void(Draw&)> overlay);

 private:
  friend class Renderable;
  static void Register(Renderable& renderable);
  static void Unregister(Renderable& renderable);
};

}  // namespace engine
