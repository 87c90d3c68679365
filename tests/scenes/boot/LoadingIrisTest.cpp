// The transition cover drawn by the software renderer: opaque, it covers every pixel outside
// its hole (rectangles and a ring) and none well inside it, whatever the hole's size.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/boot/LoadingIris.h"
#include "support/EngineReset.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class LoadingIrisPicture : public ::testing::TestWithParam<float> {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    testsupport::ResetEngine();
    engine::Screen::SetSize(450, 975);
  }
  void TearDown() override { testsupport::ResetEngine(); }
};

TEST_P(LoadingIrisPicture, CoversOutsideTheHoleAndLeavesItsInsideClear) {
  auto display = engine::Display::Create({.headless = true, .width = 450, .height = 975});
  ASSERT_NE(display, nullptr);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  auto& cover = engine::ui::RectTransform::Create("Cover", canvas);
  cover.Place({0.5f, 0.5f}, {0, 0}, engine::ui::Canvas::Size());
  GameObject& mask = GameObject::Create("Mask", &canvas.transform());
  const float hole = GetParam();  // canvas units
  mask.transform().SetLocalScale({hole, hole});
  auto& iris = cover.gameObject().AddComponent<LoadingIris>();
  iris.Mask = &mask.transform();
  iris.SetColor({1.0f, 0.0f, 0.0f, 1.0f});

  engine::Renderer::Render(*display);
  const engine::Image frame = display->Capture();
  const float radius = hole * engine::ui::Canvas::ScaleFactor();  // pixels
  const Vec2 centre = cover.ScreenRect().centre();
  int wrongOutside = 0;
  int wrongInside = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const float d = Vec2::Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, centre);
      const std::size_t at =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)) * 4;
      const bool red = frame.rgba[at] == 255 && frame.rgba[at + 1] == 0;
      // The ring's inner edge is a polygon of 72 sides inside the circle: a pixel of room.
      if (d > radius + 1.0f && !red) ++wrongOutside;
      if (d < radius * 0.999f - 1.0f && red) ++wrongInside;
    }
  }
  // SDL's triangles leave the odd seam pixel between neighbours (the ring always has); a gap
  // in the cover (a corner, a band) would be hundreds.
  EXPECT_LE(wrongOutside, 4);
  EXPECT_EQ(wrongInside, 0);
}

// Closed, a dot, smaller than the screen, past its sides, past its corners.
INSTANTIATE_TEST_SUITE_P(Holes, LoadingIrisPicture, ::testing::Values(0.0f, 2.0f, 150.0f, 500.0f, 900.0f, 3000.0f));

}  // namespace
