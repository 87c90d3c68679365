// The interface drawn by the software renderer over the world, saved as a PNG.
#include <unistd.h>

#include <filesystem>

#include "UIFixture.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

struct Px {
  int r, g, b;
};

// Reads one pixel from rows stored top down, four bytes each, leaving out alpha. Fractions are cut
// off, and the point must lie inside the image.
Px At(const engine::Image& image, Vec2 p) {
  const std::size_t i =
      (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(p.x)) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

TEST_F(UITest, APanelWithALabelAndAFilledBarIsDrawnWhereItIsLaidOut) {
  // The same size as the screen that the layout uses, so a ScreenRect coordinate can index the
  // captured frame directly.
  auto display = Display::Create({.headless = true, .width = 450, .height = 975});
  ASSERT_NE(display, nullptr);
  RectTransform& panel = Box("Panel", {0.5f, 0.5f}, {0, 0}, {600, 400});
  panel.gameObject().AddComponent<ui::Image>(Color{1, 0, 0, 1});
  RectTransform& bar = Box("Bar", {0.5f, 0}, {0, 60}, {500, 40}, &panel.gameObject());
  bar.gameObject().AddComponent<ui::Image>(Color{0, 1, 0, 1}).SetFilled(FillMethod::Horizontal, FillOrigin::Left, 0.5f);
  RectTransform& text = Box("Title", {0.5f, 1}, {0, -80}, {500, 100}, &panel.gameObject());
  Label& title = text.gameObject().AddComponent<Label>("HOOKLINE");
  title.SetFontSize(80);
  title.SetColor({1, 1, 1, 1});
  // 500 units below the centre, clear of the panel, whose half height is 200. Nothing else is
  // drawn there, so any blue would have to come from this image.
  RectTransform& faded = Box("Faded", {0.5f, 0.5f}, {0, -500}, {200, 100});
  faded.gameObject().AddComponent<ui::Image>(Color{0, 0, 1, 1});
  faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);

  Renderer::Render(*display);
  const engine::Image frame = display->Capture();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hookline-ui-" + std::to_string(getpid()));
  EXPECT_TRUE(display->Screenshot(dir / "panel.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "panel.png"));
  std::filesystem::remove_all(dir);

  const UIRect p = panel.ScreenRect();  // 360 x 240 pixels around the centre
  const Px inside = At(frame, {p.x + 5, p.y + p.height * 0.5f});
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  const Px outside = At(frame, {p.x - 5, p.y + 5});
  EXPECT_EQ(outside.r, 0);  // no camera: black around the interface
  const UIRect b = bar.ScreenRect();
  // The bar is filled to one half, so samples at a quarter and three quarters of its width fall
  // well to either side of the edge.
  const Px filled = At(frame, {b.x + b.width * 0.25f, b.centre().y});
  const Px empty = At(frame, {b.x + b.width * 0.75f, b.centre().y});
  EXPECT_EQ(filled.g, 255);
  EXPECT_EQ(empty.g, 0);
  // The unfilled half draws nothing, so the red panel shows through.
  EXPECT_EQ(empty.r, 255);
  // Some of the title's pixels are white letters on the red panel.
  const UIRect t = text.ScreenRect();
  int white = 0;
  for (float x = t.x; x < t.xMax(); x += 1.0f) {
    const Px c = At(frame, {x, t.centre().y});
    // All three channels must be high, which the red panel fails on green and blue. The limit of
    // 200 also lets slightly blended letter edges count.
    white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
  }
  EXPECT_GT(white, 10);
  const Px hidden = At(frame, faded.ScreenCentre());
  EXPECT_EQ(hidden.b, 0);  // a group at alpha 0 shows nothing
}

}  // namespace
}  // namespace uitest
