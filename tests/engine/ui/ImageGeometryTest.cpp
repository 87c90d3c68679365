// The shapes images are drawn with: nine slices and fills.
#include <gtest/gtest.h>

#include <cmath>

#include "CaseName.h"
#include "engine/ui/ImageGeometry.h"

namespace uitest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::FillOrigin;
using engine::ui::FillShape;
using engine::ui::ImageGeometry;
using engine::ui::SliceBorders;
using engine::ui::UIRect;

// Shoelace formula: the cross products of neighbouring corners add up to twice the area. For a 50
// by 100 rectangle at the origin they are 0, 5000, 5000 and 0, giving 5000. The absolute value
// makes the winding irrelevant, and a shape with no points gives 0.
float Area(const FillShape& s) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < s.count; ++i) {
    const Vec2 a = s.points[i];
    const Vec2 b = s.points[(i + 1) % s.count];
    twice += Vec2::Cross(a, b);
  }
  return std::fabs(twice) * 0.5f;
}

// Inside the fan from points[0] (the fill shapes are star-shaped around it).
bool Covers(const FillShape& s, Vec2 p) {
  // Fewer than three points form no triangle, so an empty fill covers nothing. Comparing i + 1
  // with count avoids an unsigned wrap when count is 0.
  for (std::size_t i = 1; i + 1 < s.count; ++i) {
    const Vec2 a = s.points[0], b = s.points[i], c = s.points[i + 1];
    const float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
    // A point is inside a triangle when it lies on the same side of all three edges. Both signs
    // are accepted because the sweep may run either way round, and a point on an edge counts as
    // inside.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST(ImageGeometryTest, NineSlicesKeepTheBordersAndStretchTheMiddle) {
  // The borders are left, bottom, right, top, and the parts run in rows of three from the bottom
  // left. The middle is 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40 high.
  const auto parts = ImageGeometry::Slices({0, 0, 200, 100}, {10, 20, 30, 40});
  EXPECT_EQ(parts[0], (UIRect{0, 0, 10, 20}));     // bottom-left corner
  EXPECT_EQ(parts[4], (UIRect{10, 20, 160, 40}));  // the middle
  EXPECT_EQ(parts[8], (UIRect{170, 60, 30, 40}));  // top-right corner
  EXPECT_EQ(parts[5], (UIRect{170, 20, 30, 40}));  // right edge
}

TEST(ImageGeometryTest, BordersLargerThanTheRectangleShrinkEvenly) {
  // The side borders need 80 but only 40 is there, so both are halved, to 15 and 25, and the
  // middle gets no width.
  const auto parts = ImageGeometry::Slices({0, 0, 40, 100}, {30, 0, 50, 0});
  EXPECT_FLOAT_EQ(parts[0].width, 15);
  EXPECT_FLOAT_EQ(parts[1].width, 0);
  EXPECT_FLOAT_EQ(parts[2].width, 25);
}

TEST(ImageGeometryTest, HorizontalAndVerticalFillsGrowFromTheirOrigin) {
  const UIRect r{0, 0, 200, 100};
  const FillShape left = ImageGeometry::Fill(r, FillMethod::Horizontal, FillOrigin::Left, true, 0.25f);
  EXPECT_FLOAT_EQ(Area(left), 50 * 100);
  EXPECT_TRUE(Covers(left, {10, 50}));
  EXPECT_FALSE(Covers(left, {190, 50}));
  const FillShape right = ImageGeometry::Fill(r, FillMethod::Horizontal, FillOrigin::Right, true, 0.25f);
  EXPECT_TRUE(Covers(right, {190, 50}));
  EXPECT_FALSE(Covers(right, {10, 50}));
  // The texture is cut along with the shape: the last quarter of the rectangle shows the last
  // quarter of the picture, not the whole picture squeezed.
  EXPECT_FLOAT_EQ(right.uv[0].x, 0.75f);
  const FillShape top = ImageGeometry::Fill(r, FillMethod::Vertical, FillOrigin::Top, true, 0.5f);
  EXPECT_TRUE(Covers(top, {100, 90}));
  EXPECT_FALSE(Covers(top, {100, 10}));
  EXPECT_EQ(ImageGeometry::Fill(r, FillMethod::Horizontal, FillOrigin::Left, true, 0.0f).count, 0u);
}

// One sweep, with a point that it must cover and one that it must leave out. The two points
// usually mirror each other, so a wrong direction or origin fails.
struct Radial {
  float amount;
  FillOrigin origin;
  bool clockwise;
  Vec2 inside;
  Vec2 outside;
};

class RadialFillTest : public ::testing::TestWithParam<Radial> {};

TEST_P(RadialFillTest, CoversTheSweptShareOfTheRectangle) {
  const Radial c = GetParam();
  const UIRect square{0, 0, 100, 100};
  const FillShape s = ImageGeometry::Fill(square, FillMethod::Radial360, c.origin, c.clockwise, c.amount);
  // The sweep is by angle, so only quarter turns of a square cover that share of its area.
  const float quarters = c.amount * 4.0f;
  // 0.1 and 0.999 give 0.4 and 3.996 quarters and skip the area check; their points still test
  // them.
  if (std::fabs(quarters - std::round(quarters)) < 1e-4f) {
    EXPECT_NEAR(Area(s), c.amount * 100 * 100, 1.0f);
  }
  EXPECT_LE(s.count, FillShape::kMaxFillPoints);
  EXPECT_TRUE(Covers(s, c.inside));
  EXPECT_FALSE(Covers(s, c.outside));
}

// In the 0.999 case the gap is 0.36 degrees, about 0.3 wide at the top edge, so a point 0.2 left
// of the middle falls into it. A full sweep leaves no gap, so its outside point lies beyond the
// square.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, RadialFillTest,
    ::testing::Values(Radial{0.25f, FillOrigin::Top, true, {80, 80}, {20, 80}},    // top-right quarter
                      Radial{0.25f, FillOrigin::Top, false, {20, 80}, {80, 80}},   // top-left quarter
                      Radial{0.5f, FillOrigin::Bottom, true, {20, 50}, {80, 50}},  // left half
                      Radial{0.75f, FillOrigin::Right, true, {20, 80}, {80, 80}},  // all but the top-right
                      Radial{0.1f, FillOrigin::Left, true, {5, 55}, {5, 45}},      // a sliver above the left
                      Radial{1.0f, FillOrigin::Left, true, {1, 1}, {101, 50}},
                      Radial{0.999f, FillOrigin::Top, true, {50.2f, 99.9f}, {49.8f, 99.9f}}),
    [](const auto& p) {
      const FillOrigin o = p.param.origin;
      const char* origin = o == FillOrigin::Left     ? "Left"
                           : o == FillOrigin::Right  ? "Right"
                           : o == FillOrigin::Bottom ? "Bottom"
                                                     : "Top";
      return NumberName(p.param.amount) + "_from_" + origin + (p.param.clockwise ? "_clockwise" : "_anticlockwise");
    });

}  // namespace
}  // namespace uitest
