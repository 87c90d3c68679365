/*
 * Checks how a line component turns its points, widths, colours and caps into pixels. Each test
 * adds a line to the scene, renders a frame and looks at chosen pixels, either for being painted
 * at all or for a colour. The table of cases starts from one default line and changes it before
 * drawing. The remaining tests cover colour runs, translucency, edited points and refused indices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameRenderTest.h"
#include "engine/render/LineRenderer.h"

namespace engine::test {
namespace {

// 100 pixels to a unit, world (0, 0) at pixel (100, 200).
class LineRendererTest : public SceneRenderTest {
 protected:
  // The default width of 0.1 is 10 pixels. The object owns the returned line, so the reference is
  // good until that object is destroyed.
  LineRenderer& AddLine(Vec2 from, Vec2 to, float width = 0.1f) {
    GameObject& object = GameObject::Create("line");
    auto& line = object.AddComponent<LineRenderer>();
    const Vec2 points[] = {from, to};
    line.SetPositions(points);
    line.SetWidth(width);
    return line;
  }
};

struct Probe {
  int x, y;
  bool painted;
};

struct LineCase {
  std::string name;
  // Runs after the default line is added; an empty function therefore tests the defaults.
  std::function<void(LineRenderer&)> setUp;
  std::vector<Probe> probes;
};

// The default line covers rows 145 to 155. Its probe at x 46 is 4 pixels before the start, where a
// round cap of radius 5 would reach, so the first case also shows that caps are off by default.
TEST_F(LineRendererTest, PointsLandOnTheirPixels) {
  const std::vector<LineCase> cases = {
      {"world space: (-0.5, 0.5) to (0.5, 0.5) is row 150 from x 50 to 150",
       [](LineRenderer&) {},
       {{52, 150, true},
        {148, 150, true},
        {100, 147, true},
        {100, 153, true},
        {46, 150, false},
        {154, 150, false},
        {100, 157, false},
        {100, 143, false}}},
      {"local space follows the object's position and turn",
       [](LineRenderer& l) {
         // (0, 0)-(0.5, 0) turned a quarter about (0, -1): column 100 from row 300 up to 250.
         l.SetUseWorldSpace(false);
         const Vec2 points[] = {{0, 0}, {0.5f, 0}};
         l.SetPositions(points);
         l.transform().SetPosition({0, -1});
         l.transform().SetLocalRotation(90.0f);
       },
       {{100, 298, true}, {100, 252, true}, {100, 305, false}, {100, 245, false}, {108, 275, false}, {52, 150, false}}},
      {"local space scales the points but not the width",
       [](LineRenderer& l) {
         l.SetUseWorldSpace(false);
         const Vec2 points[] = {{0, 0}, {0.5f, 0}};
         l.SetPositions(points);
         l.transform().SetPosition({-0.5f, -1.5f});
         // A width scaled along with the points would be 20 pixels and reach row 360, painting the
         // probe at row 357.
         l.transform().SetLocalScale(2.0f);  // row 350 from x 50 to 150, still 10 pixels wide
       },
       {{52, 350, true}, {148, 350, true}, {154, 350, false}, {100, 357, false}}},
      {"round caps reach half the width beyond the ends",
       [](LineRenderer& l) {
         // The caps have a radius of 10 pixels and reach x 40 and 160. Pixel (42, 140) is about
         // 12.8 from the end point (50, 150), so it stays empty; a square cap would cover it.
         l.SetWidth(0.2f);
         l.SetRoundCaps(true);
       },
       {{43, 150, true}, {157, 150, true}, {37, 150, false}, {163, 150, false}, {42, 140, false}}},
      {"without caps the ends are cut square",
       [](LineRenderer& l) { l.SetWidth(0.2f); },
       {{52, 158, true}, {46, 150, false}, {154, 150, false}}},
      {"width runs from start to end",
       [](LineRenderer& l) {
         // The half width falls from 15 pixels to 1. At x 55, a twentieth of the way, it is still
         // 14.3 and covers the probes 12 pixels off the middle. At x 145 it is 1.7, so just the
         // middle is painted.
         l.SetStartWidth(0.3f);
         l.SetEndWidth(0.02f);
       },
       {{55, 162, true}, {55, 138, true}, {145, 162, false}, {145, 138, false}, {145, 150, true}}},
      {"a bend keeps both legs",
       [](LineRenderer& l) {
         // The legs run from (50, 200) to (100, 200) and up to (100, 100). The empty probes lie
         // between the legs and past the corner.
         const Vec2 points[] = {{-0.5f, 0}, {0, 0}, {0, 1}};
         l.SetPositions(points);
       },
       {{60, 200, true}, {100, 200, true}, {100, 110, true}, {60, 110, false}, {140, 200, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LineRenderer& line = AddLine({-0.5f, 0.5f}, {0.5f, 0.5f});
    c.setUp(line);
    const Image frame = RenderFrame();
    for (const Probe& p : c.probes) {
      EXPECT_EQ(Painted(frame, p.x, p.y), p.painted)
          << "at (" << p.x << ", " << p.y << ") " << PixelAt(frame, p.x, p.y);
    }
    // Otherwise this line would still be drawn in the next case's frame.
    Destroy(line.gameObject());
  }
}

TEST_F(LineRendererTest, ColourRunsFromStartToEnd) {
  LineRenderer& line = AddLine({-0.5f, 0.5f}, {0.5f, 0.5f}, 0.2f);
  line.SetStartColor(Color{1, 0, 0, 1});
  line.SetEndColor(Color{0, 0, 1, 1});
  const Image frame = RenderFrame();
  // The line spans x 50 to 150, so the middle of this pixel is 3.5% along: red is about 246 and
  // blue 9, within the limits below.
  const Rgba start = PixelAt(frame, 53, 150);
  const Rgba middle = PixelAt(frame, 100, 150);
  const Rgba end = PixelAt(frame, 147, 150);
  EXPECT_GT(start.r, 240) << start;
  EXPECT_LT(start.b, 15) << start;
  EXPECT_GT(end.b, 240) << end;
  EXPECT_LT(end.r, 15) << end;
  EXPECT_NEAR(middle.r, 128, 4) << middle;
  EXPECT_NEAR(middle.b, 128, 4) << middle;
}

TEST_F(LineRendererTest, TranslucentRoundCapsDoNotDoubleOverTheLine) {
  LineRenderer& line = AddLine({-0.5f, 0.5f}, {0.5f, 0.5f}, 0.2f);
  line.SetColor(Color{1, 1, 1, 0.5f});
  line.SetRoundCaps(true);
  const Image frame = RenderFrame();
  // Half white over black is 128. Painted twice it would be about 191. The probes are the line's
  // middle, a spot near the start that a full cap circle would also cover, and a spot in the cap
  // alone.
  EXPECT_TRUE(Near(PixelAt(frame, 100, 150), Rgba{128, 128, 128, 255}, 2)) << PixelAt(frame, 100, 150);
  EXPECT_TRUE(Near(PixelAt(frame, 52, 150), Rgba{128, 128, 128, 255}, 2)) << PixelAt(frame, 52, 150);
  EXPECT_TRUE(Near(PixelAt(frame, 45, 150), Rgba{128, 128, 128, 255}, 2)) << PixelAt(frame, 45, 150);
}

TEST_F(LineRendererTest, MovingAPointMovesTheLine) {
  LineRenderer& line = AddLine({0, 0}, {0.5f, 0});
  EXPECT_TRUE(Painted(RenderFrame(), 140, 200));
  line.SetPosition(1, {0, 0.5f});
  const Image frame = RenderFrame();
  EXPECT_FALSE(Painted(frame, 140, 200));
  EXPECT_TRUE(Painted(frame, 100, 160));
  EXPECT_EQ(line.GetPosition(1), (Vec2{0, 0.5f}));
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
  LineRenderer& line = AddLine({0, 0}, {0.5f, 0});
  // Shrinking drops the end point; growing again does not bring it back.
  line.SetPositionCount(1);
  EXPECT_FALSE(Painted(RenderFrame(), 100, 200));
  line.SetPositionCount(3);  // the new point waits at the origin: a line back to it
  line.SetPosition(1, {0.5f, 0});
  EXPECT_TRUE(Painted(RenderFrame(), 140, 200));
}

TEST_F(LineRendererTest, BadIndicesAndCountsAreReportedAndChangeNothing) {
  LineRenderer& line = AddLine({0, 0}, {0.5f, 0});
  log::TakeCaptured();
  line.SetPosition(2, {9, 9});
  line.SetPosition(-1, {9, 9});
  line.SetPositionCount(-3);
  // Reading a bad index gives a zero point and is reported as well, which makes four messages with
  // the three calls above.
  EXPECT_EQ(line.GetPosition(7), Vec2{});
  const auto lines = log::TakeCaptured();
  ASSERT_EQ(lines.size(), 4u);
  // The message gives the index and the object's name, so the faulty caller can be found.
  EXPECT_NE(lines[0].text.find("index 2"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find("'line'"), std::string::npos) << lines[0].text;
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), (Vec2{0.5f, 0}));
}

}  // namespace
}  // namespace engine::test
