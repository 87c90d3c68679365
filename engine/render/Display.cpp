/*
 * Opens an SDL renderer on either a window or an in-memory surface, then answers size queries,
 * presents frames and reads them back as images or PNG files. Create checks the size, runs one of
 * the two open paths and only then builds the texture cache and the drawing helper, which both
 * need the finished renderer. A file-level pointer remembers the display created last, and the
 * destructor releases everything in reverse order of dependency. Size queries ask the renderer
 * each time, unless a fixed size has been set and takes their place.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <system_error>

#include "engine/system/Log.h"

namespace engine {
namespace {

// Larger surfaces than this are a wrong option, not a wish: refuse them before allocating.
constexpr int kMaxSide = 16384;

// Does not own the display: Create's caller does. A later successful Create replaces it, and a
// failed one leaves it as it was.
Display* current = nullptr;

std::string SdlError() {
  const char* error = SDL_GetError();
  return error && *error ? error : "unknown SDL error";
}

// Wraps the RGBA8 pixels in a surface without copying them, so the image must outlive the surface.
// Rows are tightly packed, hence a pitch of width * 4 bytes.
bool SavePng(const Image& image, const std::filesystem::path& file) {
  // SDL only borrows the pixels; the surface never writes to them.
  void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log::Error("screenshot " + file.string() + ": " + SdlError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) log::Error("screenshot " + file.string() + " not written: " + SdlError());
  return saved;
}

}  // namespace

std::unique_ptr<Display> Display::Create(const DisplaySettings& settings) {
  if (settings.width <= 0 || settings.height <= 0 || settings.width > kMaxSide || settings.height > kMaxSide) {
    log::Error("display size " + std::to_string(settings.width) + " x " + std::to_string(settings.height) +
               " is not usable (1 to " + std::to_string(kMaxSide) + " on each side)");
    return nullptr;
  }
  // The constructor is private, which rules out make_unique. Owning the display from here on means
  // a failed open is cleaned up by the destructor, which skips whatever was never made.
  std::unique_ptr<Display> display(new Display());
  const bool opened = settings.headless ? display->OpenHeadless(settings) : display->OpenWindow(settings);
  if (!opened) return nullptr;
  // Untextured geometry blends with the renderer's draw mode; translucent shapes need it.
  SDL_SetRenderDrawBlendMode(display->renderer_, SDL_BLENDMODE_BLEND);
  display->textures_ = std::make_unique<TextureCache>(display->renderer_);
  display->draw_ = std::make_unique<Draw>(display->renderer_, *display->textures_);
  current = display.get();
  return display;
}

bool Display::OpenWindow(const DisplaySettings& settings) {
  // Real pixels on scaled Windows desktops too (other systems go by ALLOW_HIGHDPI alone).
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("no video device for a window: " + SdlError());
    return false;
  }
  // Set as soon as the subsystem is up, so that a later failure in this method still gets its
  // matching SDL_QuitSubSystem.
  videoInitialised_ = true;
  const int x = settings.position ? settings.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = settings.position ? settings.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const Uint32 maximized = settings.maximized ? SDL_WINDOW_MAXIMIZED : 0;
  window_ = SDL_CreateWindow(settings.title.c_str(), x, y, settings.width, settings.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | maximized);
  if (!window_) {
    log::Error("window not created: " + SdlError());
    return false;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) {
    // The message is taken before the second attempt, which could overwrite SDL's error text.
    log::Warn("no accelerated renderer (" + SdlError() + "), drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) log::Error("renderer not created: " + SdlError());
  return renderer_ != nullptr;
}

bool Display::OpenHeadless(const DisplaySettings& settings) {
  // ARGB8888 is the format SDL's software blitters and blended fills have fast paths for.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    log::Error("headless surface not created: " + SdlError());
    return false;
  }
  // The renderer draws straight into surface_, which therefore has to stay alive until the
  // renderer is destroyed.
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) log::Error("software renderer not created: " + SdlError());
  return renderer_ != nullptr;
}

Display::~Display() {
  // Another display may have become current since; its entry must survive this one's destruction.
  if (current == this) current = nullptr;
  draw_.reset();
  textures_.reset();  // textures belong to the renderer and must go first
  // The renderer draws into the surface or the window, so it goes before both, and the video
  // subsystem goes last.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() { return current; }

int Display::PixelWidth() const {
  if (fixedWidth_ > 0) return fixedWidth_;
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, nullptr);
  return w;
}

int Display::PixelHeight() const {
  if (fixedHeight_ > 0) return fixedHeight_;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &h);
  return h;
}

void Display::FixSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0)
    log::Warn("the screen's size is not fixed: " + SdlError());
  fixedWidth_ = width;
  fixedHeight_ = height;
}

Vec2 Display::PixelsPerPoint() const {
  if (!window_) return {1.0f, 1.0f};
  int pointsW = 0;
  int pointsH = 0;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  // A window 450 points wide with 900 pixels across gives 2. A side of zero points gives 1 instead
  // of dividing by zero.
  const auto ratio = [](int pixels, int points) {
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
  };
  return {ratio(PixelWidth(), pointsW), ratio(PixelHeight(), pointsH)};
}

void Display::Present() { SDL_RenderPresent(renderer_); }

Image Display::Capture() const {
  Image image;
  // The whole output as it is, not the fixed size's scaled part of it.
  if (fixedWidth_ > 0) SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
  // Four bytes per pixel: 450 x 975 takes 1,755,000. The factors are widened before multiplying,
  // so the product is not computed in int.
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  const bool read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) == 0;
  // Restored before the result is checked, so a failed read also leaves the fixed size in force
  // for the next drawing.
  if (fixedWidth_ > 0) SDL_RenderSetLogicalSize(renderer_, fixedWidth_, fixedHeight_);
  if (!read) {
    log::Error("frame pixels not readable: " + SdlError());
    return {};
  }
  return image;
}

bool Display::Screenshot(const std::filesystem::path& file) const {
  const Image image = Capture();
  if (image.rgba.empty()) return false;
  // A bare file name has no parent folder to create and goes to the working directory. A folder
  // that already exists is not an error.
  if (file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      log::Error("screenshot folder " + file.parent_path().string() + " not created: " + error.message());
      return false;
    }
  }
  return SavePng(image, file);
}

}  // namespace engine
