/*
 * Checks the drawing of shapes and sprites by painting on a cleared headless display and reading
 * single pixels back. Tables of cases pair a drawing call with the pixels it must and must not
 * touch, worked out from a mapping of 10 pixels to a unit. Separate tests cover what exact probes
 * cannot: soft edges, blending, very thin lines and tints, where a range or a small tolerance is
 * allowed. The sprite tests build on the same fixture with a two-coloured picture that reveals
 * mirroring and turning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RenderTestSupport.h"

namespace engine::test {
namespace {

// 10 pixels to a unit, the world origin at the centre of the 200 x 200 frame: world (1, 2)
// is pixel (110, 80).
constexpr ScreenMapping kTenPixelsPerUnit{{0.0f, 0.0f}, {100.0f, 100.0f}, 10.0f, true};
constexpr Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Rgba kYellowPixel{255, 255, 0, 255};

class DrawTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Uses the renderer and textures of the display, so the base set-up must have run first.
    draw = std::make_unique<Draw>(display->Sdl(), display->Textures());
    draw->SetMapping(kTenPixelsPerUnit);
  }
  std::unique_ptr<Draw> draw;
};

// A pixel of the frame, with y counted downward, and whether the shape must cover it.
struct Probe {
  int x, y;
  bool painted;
};

struct Spot {
  SDL_Point at;
  Rgba colour;
};

struct ShapeCase {
  std::string name;
  std::function<void(Draw&)> paint;
  std::vector<Probe> probes;
};

// Probes keep at least a pixel away from the ideal edge, so softened edges do not disturb the
// exact comparison.
TEST_F(DrawTest, ShapesCoverTheirInsideAndNothingBeyondTheirEdge) {
  const std::vector<ShapeCase> cases = {
      {"circle r=3 at (1,2)",
       [](Draw& d) {
         // The centre is pixel (110, 80) and the radius 30 pixels. The probes lie 27 pixels out,
         // which is painted, and 33 pixels out, which is not.
         d.Circle({1, 2}, 3, kYellow);
       },
       {{110, 80, true},
        {110, 53, true},
        {137, 80, true},
        {110, 107, true},
        {110, 47, false},
        {143, 80, false},
        {110, 113, false},
        {77, 80, false}}},
      {"ring r=5 w=1 at origin",
       [](Draw& d) {
         // The width goes inward from the radius: the band spans 40 to 50 pixels from the centre,
         // so 45 is painted and 53 is not. A band centred on the radius would reach 55.
         d.Ring({0, 0}, 5, 1, kYellow);
       },
       {{100, 100, false},
        {100, 120, false},
        {145, 100, true},
        {55, 100, true},
        {100, 55, true},
        {100, 145, true},
        {153, 100, false},
        {100, 47, false}}},
      {"ring wider than its radius is a disc",
       [](Draw& d) {
         // The inner radius would be 2 - 3 = -1. The hole closes and the outer radius of 20 pixels
         // stays.
         d.Ring({0, 0}, 2, 3, kYellow);
       },
       {{100, 100, true}, {100, 117, true}, {100, 123, false}}},
      {"line width 1 from (-5,0) to (5,0)",
       [](Draw& d) {
         // Covers x 50 to 150 and y 95 to 105.
         d.Line({-5, 0}, {5, 0}, 1, kYellow);
       },
       {{100, 100, true},
        {60, 100, true},
        {140, 100, true},
        {100, 103, true},
        {100, 108, false},
        {100, 92, false},
        {35, 100, false},
        {165, 100, false}}},
      {"diagonal line",
       [](Draw& d) {
         // World (2, 2) is pixel (120, 80), because y points up. Without that flip the line would
         // run through (120, 120) instead.
         d.Line({-4, -4}, {4, 4}, 1, kYellow);
       },
       {{100, 100, true}, {120, 80, true}, {80, 120, true}, {120, 120, false}, {80, 80, false}}},
      {"rounded rect 8x4 corner 1.5",
       [](Draw& d) {
         // Position is the centre and size the full extent: x 60 to 140, y 80 to 120. The lower
         // left corner's arc has its centre at (75, 105) and a radius of 15. Pixel (61, 119) is 14
         // away in both directions, about 19.8, so it stays empty. Near the upper right corner,
         // (133, 87) is about 11.3 from the arc's centre (125, 95) and is painted.
         d.RoundedRect({0, 0}, {8, 4}, 1.5f, kYellow);
       },
       {{100, 100, true},
        {138, 100, true},
        {100, 82, true},
        {61, 119, false},
        {139, 81, false},
        {133, 87, true},
        {142, 100, false},
        {100, 122, false}}},
      {"rounded rect turned 90 degrees",
       [](Draw& d) {
         // The angle is in degrees. The 80 x 20 pixel bar becomes 20 wide and 80 tall, from y 60
         // to 140.
         d.RoundedRect({0, 0}, {8, 2}, 0.0f, kYellow, 90.0f);
       },
       {{100, 100, true}, {100, 137, true}, {100, 62, true}, {130, 100, false}, {70, 100, false}}},
      {"square corners",
       [](Draw& d) {
         d.RoundedRect({0, 0}, {4, 4}, 0.0f, kYellow);
       },
       {{118, 118, true}, {81, 81, true}, {122, 100, false}}},
      {"convex triangle",
       [](Draw& d) {
         const Vec2 points[] = {{0, 0}, {6, 0}, {0, 6}};
         // Pixel (140, 60) is world (4, 4). It lies inside the bounding square but beyond the
         // slanted side, where x + y = 6.
         d.ConvexPolygon(points, kYellow);
       },
       {{110, 90, true}, {102, 98, true}, {140, 60, false}, {95, 95, false}}},
      {"polyline with a corner",
       [](Draw& d) {
         const Vec2 points[] = {{-5, 0}, {0, 0}, {0, 5}};
         // The probe at (75, 75) lies between the two legs and would be painted if the outline
         // were filled or closed. The one at (125, 100) shows that the first leg stops at the
         // corner.
         d.Polyline(points, 1, kYellow);
       },
       {{75, 100, true}, {100, 100, true}, {100, 75, true}, {75, 75, false}, {125, 100, false}}},
      {"clear colour draws nothing",
       [](Draw& d) {
         d.Circle({0, 0}, 5, Color{1, 1, 0, 0});
       },
       {{100, 100, false}}},
      {"broken sizes draw nothing",
       [](Draw& d) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         const float inf = std::numeric_limits<float>::infinity();
         // All six calls cover or cross the origin, so the single probe there catches whichever of
         // them paints.
         d.Circle({0, 0}, inf, kYellow);
         d.Circle({0, 0}, nan, kYellow);
         d.Ring({0, 0}, inf, 1, kYellow);
         d.Line({-1, 0}, {1, 0}, inf, kYellow);
         d.RoundedRect({0, 0}, {inf, 3}, 0, kYellow);
         d.RoundedRect({0, 0}, {3, 3}, 0, kYellow, nan);
       },
       {{100, 100, false}}},
      {"zero sizes draw nothing",
       [](Draw& d) {
         d.Circle({0, 0}, 0, kYellow);
         // Both ends are the same point, so the line has a width but no direction or length.
         d.Line({0, 0}, {0, 0}, 1, kYellow);
         d.RoundedRect({0, 0}, {0, 3}, 0, kYellow);
       },
       {{100, 100, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share one display, so the previous shape has to be wiped first.
    Clear(kBlack);
    c.paint(*draw);
    const Image frame = display->Capture();
    for (const auto& probe : c.probes) {
      SCOPED_TRACE("pixel " + std::to_string(probe.x) + ", " + std::to_string(probe.y));
      EXPECT_EQ(PixelAt(frame, probe.x, probe.y), probe.painted ? kYellowPixel : kBlack);
    }
  }
}

TEST_F(DrawTest, EdgesAreSoftenedInsteadOfStepped) {
  Clear(kBlack);
  // 4.05 units are 40.5 pixels, which puts the rim in the middle of pixel column 140.
  draw->Circle({0, 0}, 4.05f, kYellow);
  const Image frame = display->Capture();
  // Just at the rim the pixel is partly covered, neither background nor full colour.
  const Rgba rim = PixelAt(frame, 140, 100);
  EXPECT_GT(rim.r, 0);
  EXPECT_LT(rim.r, 255);
}

TEST_F(DrawTest, TranslucentShapesBlendWithWhatIsBehind) {
  Clear(kBlue);
  draw->Circle({0, 0}, 3, Color{1, 0, 0, 0.5f});
  // Half of red over half of blue: 255 * 0.5 rounds to 128 or 127, hence the tolerance.
  EXPECT_TRUE(Near(Pixel(100, 100), Rgba{128, 0, 127, 255}, 2)) << Pixel(100, 100);
}

TEST_F(DrawTest, ThinLinesFadeRatherThanVanish) {
  Clear(kBlack);
  // The line's centre, y 0.05, is at 99.5, the middle of row 99. At a fifth of a pixel the full
  // white should fade to roughly 0.2 * 255 = 51. The stronger of two rows is taken, so a spread
  // over both also passes.
  draw->Line({-5, 0.05f}, {5, 0.05f}, 0.02f, Color::White());
  // A fifth of a pixel wide: it still shows, faintly.
  const Image frame = display->Capture();
  const int strongest = std::max(PixelAt(frame, 100, 99).r, PixelAt(frame, 100, 100).r);
  EXPECT_GT(strongest, 0);
  EXPECT_LT(strongest, 128);
}

TEST_F(DrawTest, PixelMappingDrawsInScreenPixels) {
  draw->SetMapping(ScreenMapping::Pixels());
  Clear(kBlack);
  draw->RoundedRect({20, 30}, {10, 10}, 0, kYellow);
  // In this mapping y points down. Flipped in the 200 pixel high frame, the square would sit at
  // row 170, which the next line rules out.
  EXPECT_EQ(Pixel(20, 30), kYellowPixel);
  EXPECT_EQ(Pixel(20, 170), kBlack);
}

// Sprites: a 20 x 10 pixel picture at 10 pixels per unit is 2 x 1 units, 20 x 10 screen
// pixels under this mapping; left half red, right half blue.
class DrawSpriteTest : public DrawTest {
 protected:
  Sprite split{SplitImage(20, 10, kRed, kBlue), 10.0f};
};

TEST_F(DrawSpriteTest, PlacementPivotFlipAndTurn) {
  struct Case {
    std::string name;
    Sprite sprite;
    Vec2 position;
    float rotation;
    Vec2 scale;
    bool flipX, flipY;
    std::vector<Spot> expected;
  };
  // The pivot is the point placed at the given position. At the origin this picture covers x 100
  // to 120 and y 90 to 100. A vertical flip mirrors about the pivot, not the picture's middle, and
  // so moves it to y 100 to 110.
  const Sprite bottomLeftPivot(SplitImage(20, 10, kRed, kBlue), 10.0f, Vec2{0.0f, 0.0f});
  const std::vector<Case> cases = {
      {"centred at (1,2)",
       split,
       {1, 2},
       0,
       {1, 1},
       false,
       false,
       {{{102, 80}, kRed}, {{118, 80}, kBlue}, {{110, 84}, kBlue}, {{110, 86}, kBlack}, {{122, 80}, kBlack}}},
      {"flipX mirrors", split, {0, 0}, 0, {1, 1}, true, false, {{{93, 100}, kBlue}, {{107, 100}, kRed}}},
      {"negative scale mirrors", split, {0, 0}, 0, {-1, 1}, false, false, {{{93, 100}, kBlue}, {{107, 100}, kRed}}},
      {"flip and negative scale cancel",
       split,
       {0, 0},
       0,
       {-1, 1},
       true,
       false,
       {{{93, 100}, kRed}, {{107, 100}, kBlue}}},
      {"scale 2",
       split,
       {0, 0},
       0,
       {2, 2},
       false,
       false,
       {{{82, 100}, kRed}, {{118, 100}, kBlue}, {{110, 91}, kBlue}, {{78, 100}, kBlack}}},
      {"turned 90 degrees counter-clockwise: right half on top",
       split,
       {0, 0},
       90,
       {1, 1},
       false,
       false,
       {{{100, 93}, kBlue}, {{100, 107}, kRed}, {{93, 100}, kBlack}}},
      {"bottom-left pivot",
       bottomLeftPivot,
       {0, 0},
       0,
       {1, 1},
       false,
       false,
       {{{103, 97}, kRed}, {{117, 97}, kBlue}, {{97, 97}, kBlack}, {{103, 103}, kBlack}}},
      {"bottom-left pivot flipped vertically hangs below",
       bottomLeftPivot,
       {0, 0},
       0,
       {1, 1},
       false,
       true,
       {{{103, 103}, kRed}, {{103, 97}, kBlack}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Clear(kBlack);
    draw->DrawSprite(c.sprite, c.position, c.rotation, c.scale, Color::White(), c.flipX, c.flipY);
    const Image frame = display->Capture();
    for (const auto& [at, colour] : c.expected) {
      SCOPED_TRACE("pixel " + std::to_string(at.x) + ", " + std::to_string(at.y));
      // Unlike the shapes, sprites are compared with a small tolerance, as their colours come from
      // a scaled or turned texture.
      EXPECT_TRUE(Near(PixelAt(frame, at.x, at.y), colour)) << PixelAt(frame, at.x, at.y);
    }
  }
}

TEST_F(DrawSpriteTest, TintMultipliesColourAndAlpha) {
  const Sprite white(SolidImage(10, 10, kWhite), 10.0f);
  Clear(kBlack);
  draw->DrawSprite(white, {0, 0}, 0, {1, 1}, Color{1, 0.5f, 0, 1});
  EXPECT_TRUE(Near(Pixel(100, 100), Rgba{255, 128, 0, 255}, 2)) << Pixel(100, 100);
  Clear(kBlue);
  draw->DrawSprite(white, {0, 0}, 0, {1, 1}, Color{1, 1, 1, 0.25f});
  // A quarter of white over three quarters of blue: red and green 0.25 * 255 = 64, blue 64 + 191 =
  // 255.
  EXPECT_TRUE(Near(Pixel(100, 100), Rgba{64, 64, 255, 255}, 3)) << Pixel(100, 100);
  Clear(kBlue);
  draw->DrawSprite(white, {0, 0}, 0, {1, 1}, Color{1, 1, 1, 0});
  EXPECT_EQ(Pixel(100, 100), kBlue);
}

TEST_F(DrawSpriteTest, SubRectangleDrawsOnlyThatPart) {
  // Only the right (blue) half of the picture.
  const Sprite rightHalf(SplitImage(20, 10, kRed, kBlue), PixelRect{10, 0, 10, 10}, 10.0f);
  Clear(kBlack);
  draw->DrawSprite(rightHalf, {0, 0}, 0, {1, 1}, Color::White());
  EXPECT_TRUE(Near(Pixel(96, 100), kBlue)) << Pixel(96, 100);
  EXPECT_TRUE(Near(Pixel(104, 100), kBlue)) << Pixel(104, 100);
  EXPECT_EQ(Pixel(107, 100), kBlack);
}

TEST_F(DrawSpriteTest, EmptySpriteDrawsNothing) {
  Clear(kBlack);
  draw->DrawSprite(Sprite{}, {0, 0}, 0, {1, 1}, Color::White());
  EXPECT_EQ(Pixel(100, 100), kBlack);
}

}  // namespace
}  // namespace engine::test
