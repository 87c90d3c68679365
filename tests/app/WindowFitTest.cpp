// The first window size: the interface's portrait shape, as tall as the screen's usable area
// allows with room for the title bar, limited by a narrow screen, never below a phone's size.
#include <gtest/gtest.h>

#include "app/cli/WindowFit.h"

namespace {

TEST(WindowFit, ThePortraitShapeFitsEveryScreen) {
  struct Case {
    const char* screen;
    int width, height;
    WindowSize expected;
  };
  const Case cases[] = {
      {"full HD landscape", 1920, 1040, {432, 936}},
      {"4K landscape", 3840, 2100, {873, 1890}},
      {"portrait monitor", 1080, 1880, {781, 1692}},
      {"a very narrow area limits the width", 500, 1600, {450, 974}},
      {"a tiny screen keeps the minimum", 640, 480, {300, 650}},
      {"no screen known", 0, 0, WindowFit::kFallback},
  };
  for (const Case& c : cases) {
    const WindowSize size = WindowFit::For(c.width, c.height);
    EXPECT_EQ(size, c.expected) << c.screen << ": " << size.width << " x " << size.height;
    if (c.width > 0 && size.height > WindowFit::kMinimum.height) {
      EXPECT_LE(size.height, c.height) << c.screen;
      EXPECT_LE(size.width, c.width) << c.screen;
      EXPECT_NEAR(static_cast<float>(size.width) / static_cast<float>(size.height), 750.0f / 1624.0f, 0.002f)
          << c.screen;
    }
  }
}

}  // namespace
