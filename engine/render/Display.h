#pragma once
// Where frames are drawn: a resizable portrait window with the accelerated renderer, or,
// without a window, the software renderer on a surface of its own (no video device needed).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Draw.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "engine/system/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct Vec2Int {
  int x = 0;
  int y = 0;
};

struct DisplaySettings {
  bool headless = false;
  // Window: its size in points. Headless: the surface size in pixels. The default has the
  // 750 x 1624 reference shape of the interface.
  int width = 450;
  int height = 975;
  // Window: where its top left corner goes, in points (centred when not given), and whether
  // it opens maximised.
  std::optional<Vec2Int> position = std::nullopt;
  bool maximized = false;
  std::string title = "Hookline";
  bool vsync = true;
};

class Display {
 public:
  // Null (and logged, naming the cause) when the window, surface or renderer cannot be made
  // or the size is unusable. The new display becomes Display::Current().
  static std::unique_ptr<Display> Create(const DisplaySettings& settings);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The display frames go to; null when none exists.
  static Display* Current();

  bool Headless() const { return window_ == nullptr; }
  SDL_Renderer* Sdl() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  TextureCache& Textures() { return *textures_; }
  // The drawing helper of this display (its buffers are reused from frame to frame).
  Draw& draw() { return *draw_; }

  // Output size in renderer pixels; on a high-DPI window that is more than its size in points.
  // With a fixed size, that size.
  int PixelWidth() const;
  int PixelHeight() const;
  // From now on the game sees a screen of this size, drawn scaled into the real output
  // whatever its size (a replay keeps the screen its run had). Ignored unless both are positive.
  void FixSize(int width, int height);
  // Renderer pixels per window point on each axis (1 without a window): mouse positions come
  // in points and are multiplied by this to meet the camera's screen points.
  Vec2 PixelsPerPoint() const;

  // Shows the finished frame. Read pixels or take a screenshot before this: an accelerated
  // back buffer is undefined after presenting.
  void Present();
  // The current frame's pixels, RGBA8, top row first; empty (logged) when they cannot be read.
  Image Capture() const;
  // The current frame as a PNG; parent folders are created. False (logged, naming the file)
  // when it cannot be written.
  bool Screenshot(const std::filesystem::path& file) const;

 private:
  Display() = default;
  bool OpenWindow(const DisplaySettings& settings);
  bool OpenHeadless(const DisplaySettings& settings);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoInitialised_ = false;
  int fixedWidth_ = 0;
  int fixedHeight_ = 0;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<Draw> draw_;
};

}  // namespace engine
