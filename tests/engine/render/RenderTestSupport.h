/*
 * Builds small RGBA pictures in memory, reads single pixels back and compares them, and gives
 * tests a fixture with a 200 x 200 headless display. The picture builders and PixelAt share one
 * layout: four bytes a pixel, rows packed without padding, so what one writes the other can read.
 * The fixture's Pixel captures the display anew on each call, so it sees whatever was drawn since
 * Clear.
 */
#pragma once
// Shared by the render tests: a small headless display, solid test pictures and pixel probes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/Draw.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "engine/system/Math.h"

namespace engine::test {

// Channels are ints rather than bytes, so a failed comparison prints them as numbers and not as
// characters.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline Rgba PixelAt(const Image& image, int x, int y) {
  // Pixel (150, 100) of a picture 200 wide starts at byte (100 * 200 + 150) * 4 = 80600. The
  // coordinates must lie inside the picture, as nothing here checks them.
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

// Channels within `tolerance` of each other: filtering and blending round by a step or two.
inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

inline std::shared_ptr<const Image> SolidImage(int width, int height, Rgba color, std::string path = "test/solid") {
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  image->path = std::move(path);
  image->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
    image->rgba[i] = static_cast<std::uint8_t>(color.r);
    image->rgba[i + 1] = static_cast<std::uint8_t>(color.g);
    image->rgba[i + 2] = static_cast<std::uint8_t>(color.b);
    image->rgba[i + 3] = static_cast<std::uint8_t>(color.a);
  }
  return image;
}

// Left half one colour, right half another: shows mirroring and turning.
inline std::shared_ptr<const Image> SplitImage(int width, int height, Rgba left, Rgba right) {
  // The const can be cast away because SolidImage made a plain Image and nobody else holds it yet.
  auto image = std::const_pointer_cast<Image>(SolidImage(width, height, left, "test/split"));
  for (int y = 0; y < height; ++y) {
    // With an odd width the middle column goes to the right colour: for width 5 the right part
    // starts at x = 2.
    for (int x = width / 2; x < width; ++x) {
      const std::size_t at =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      image->rgba[at] = static_cast<std::uint8_t>(right.r);
      image->rgba[at + 1] = static_cast<std::uint8_t>(right.g);
      image->rgba[at + 2] = static_cast<std::uint8_t>(right.b);
      image->rgba[at + 3] = static_cast<std::uint8_t>(right.a);
    }
  }
  return image;
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A headless display cleared to black, with the log captured instead of printed.
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 200;

  void SetUp() override {
    log::SetConsole(false);
    log::SetCapture(true);
    display = Display::Create({.headless = true, .width = kWidth, .height = kHeight});
    // A failed assert leaves SetUp here, so Clear does not run on a null display.
    ASSERT_NE(display, nullptr);
    Clear(kBlack);
  }
  void TearDown() override {
    // Goes before the log is emptied, so lines written while the display closes are captured and
    // dropped too.
    display.reset();
    log::TakeCaptured();
    log::SetCapture(false);
  }

  void Clear(Rgba c) {
    SDL_SetRenderDrawColor(display->Sdl(), static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                           static_cast<Uint8>(c.a));
    SDL_RenderClear(display->Sdl());
  }
  Rgba Pixel(int x, int y) const { return PixelAt(display->Capture(), x, y); }

  std::unique_ptr<Display> display;
};

}  // namespace engine::test
