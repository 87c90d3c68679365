// Outlines from pictures: a disc becomes a circle, other shapes convex polygons of at most
// eight vertices with the picture's area; broken pictures are refused and keep the old shape.
#include <cmath>
#include <functional>
#include <numbers>

#include "PhysicsFixture.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SpriteOutline.h"

namespace physicstest {
namespace {

using engine::Image;
using engine::OutlineShape;
using engine::SpriteOutline;

// A picture whose pixel (x, y) (y down from the top row, centre at size / 2) is opaque where
// `inside` holds for the pixel's centre.
Image Paint(int width, int height, const std::function<bool(float x, float y)>& inside) {
  Image image;
  image.width = width;
  image.height = height;
  image.path = "test/painted";
  // All bytes zero means fully transparent; only the alpha byte of the pixels inside is raised,
  // and the colours stay black.
  image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Taken at pixel centres: a width of 4 gives -1.5, -0.5, 0.5 and 1.5, symmetric around the
      // middle.
      const float px = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2;
      // Rows run downwards but y points up, so the first row of a picture 4 high gets +1.5.
      const float py = static_cast<float>(height) / 2 - (static_cast<float>(y) + 0.5f);
      if (inside(px, py))
        image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                   3] = 255;
    }
  }
  return image;
}

Image Disc(int size, float radius) {
  return Paint(size, size, [radius](float x, float y) { return x * x + y * y <= radius * radius; });
}

// Upward triangle with corners (-w/2, -h/2), (w/2, -h/2), (0, h/2).
bool InTriangle(float x, float y, float w, float h) {
  if (y < -h / 2 || y > h / 2) return false;
  // Half the width at this height: w / 2 at the base, w / 4 halfway up and 0 at the tip.
  const float half = (h / 2 - y) / h * w / 2;
  return std::fabs(x) <= half;
}

// Traces at 100 pixels per unit around the picture's centre, so 50 pixels from the middle become
// 0.5 units. A refusal fails the calling test and prints the reason.
OutlineShape Outline(const Image& image, std::uint8_t threshold = 128) {
  std::string problem;
  OutlineShape shape = SpriteOutline::FromImage(image, threshold, 100.0f, {0.5f, 0.5f}, problem);
  EXPECT_TRUE(problem.empty()) << problem;
  return shape;
}

// A painted shape and the kind of outline it must give.
struct ShapeCase {
  const char* name;
  int width;
  int height;
  std::function<bool(float, float)> inside;
  bool circle;
  // Read only for polygons; circles carry 0.
  std::size_t maxVertices;
};

class OutlineShapes : public ::testing::TestWithParam<ShapeCase> {};

// The outline is the hull of the drawn pixel squares: its area is the silhouette's pixel
// count plus slivers along the edge (of the order of the perimeter in pixels).
TEST_P(OutlineShapes, KeepTheAreaAndTheVertexLimit) {
  const ShapeCase& c = GetParam();
  const Image image = Paint(c.width, c.height, c.inside);
  double opaque = 0;
  // Steps through the alpha bytes with the same limit of 128 that Outline uses by default, so both
  // agree on which pixels are drawn.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) opaque += image.rgba[i] >= 128 ? 1 : 0;
  const double units = opaque / (100.0 * 100.0);
  // Allows 4 % of the area plus a strip along the edge. The square of 80 by 80 pixels has 6400
  // opaque ones, so it may be off by 256 + 160 = 416 pixels, or 0.0416 against an area of 0.64.
  const double tolerance = (0.04 * opaque + 2 * std::sqrt(opaque)) / (100.0 * 100.0);
  const OutlineShape shape = Outline(image);
  if (c.circle) {
    ASSERT_EQ(shape.kind, OutlineShape::Kind::Circle) << c.name;
    EXPECT_NEAR(std::numbers::pi * static_cast<double>(shape.radius * shape.radius), units, tolerance) << c.name;
    // The disc is painted around the middle and the pivot is there too, so its centre has to come
    // out at the origin.
    EXPECT_NEAR(shape.center.Length(), 0.0f, 0.01f) << c.name;
    return;
  }
  ASSERT_EQ(shape.kind, OutlineShape::Kind::Polygon) << c.name;
  EXPECT_GE(shape.vertices.size(), 3u) << c.name;
  EXPECT_LE(shape.vertices.size(), c.maxVertices) << c.name;
  EXPECT_TRUE(engine::ConvexHull::IsStrictlyConvex(shape.vertices, 0.0f)) << c.name;
  EXPECT_NEAR(engine::ConvexHull::Area(shape.vertices), units, tolerance) << c.name;
}

const float kPi = std::numbers::pi_v<float>;

// The cases sit around the choice between circle and polygon: even a small, coarse disc must
// become a circle, while the octagon, though nearly round, must stay a polygon. The round edge of
// the ellipse has to be brought down to eight vertices.
INSTANTIATE_TEST_SUITE_P(
    Pictures, OutlineShapes,
    ::testing::Values(ShapeCase{"disc", 128, 128, [](float x, float y) { return x * x + y * y <= 60 * 60; }, true, 0},
                      ShapeCase{"small disc", 20, 20, [](float x, float y) { return x * x + y * y <= 8 * 8; }, true, 0},
                      ShapeCase{"square", 100, 100,
                                [](float x, float y) { return std::fabs(x) < 40 && std::fabs(y) < 40; }, false, 4},
                      ShapeCase{"triangle", 120, 120, [](float x, float y) { return InTriangle(x, y, 100, 100); },
                                false, 8},
                      ShapeCase{"octagon", 128, 128,
                                [](float x, float y) {
                                  // A regular octagon, flat sides 55 from the centre: 8 % from a circle.
                                  for (int k = 0; k < 8; ++k) {
                                    // The direction side k faces, in steps of 45 degrees; a point
                                    // is outside once it lies more than 55 along any of them. The
                                    // point (50, 30) passes for k = 0 but reaches about 56.6 for k
                                    // = 1, so it is cut off.
                                    const float a = static_cast<float>(k) * kPi / 4;
                                    if (x * std::cos(a) + y * std::sin(a) > 55) return false;
                                  }
                                  return true;
                                },
                                false, 8},
                      ShapeCase{"ellipse", 160, 80,
                                [](float x, float y) { return x * x / (70 * 70) + y * y / (30 * 30) <= 1; }, false, 8}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) {
      std::string name = p.param.name;
      // GoogleTest names may not contain spaces, so "small disc" becomes "small_disc".
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(Outline, TriangleStaysWithinAPixelOfItsCorners) {
  const OutlineShape shape = Outline(Paint(120, 120, [](float x, float y) { return InTriangle(x, y, 100, 100); }));
  ASSERT_EQ(shape.kind, OutlineShape::Kind::Polygon);
  // Every corner of the triangle has a vertex near it (the area kept puts them a little out).
  for (const Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0, 0.5f}}) {
    float nearest = 1e9f;
    for (const Vec2& v : shape.vertices) nearest = std::min(nearest, Vec2::Distance(v, corner));
    // 0.03 units are three pixels at 100 pixels per unit.
    EXPECT_LT(nearest, 0.03f) << corner.x << ", " << corner.y;
  }
}

TEST(Outline, PivotAndPixelsPerUnitPlaceTheOutline) {
  const Image square = Paint(100, 50, [](float, float) { return true; });
  std::string problem;
  // Calls the tracer directly, since the Outline helper fixes the scale and the pivot. At 50
  // pixels per unit the picture of 100 by 50 pixels is 2 by 1 units, and the pivot (0, 0) puts its
  // lower left corner at the origin.
  const OutlineShape shape = SpriteOutline::FromImage(square, 128, 50.0f, {0, 0}, problem);
  ASSERT_EQ(shape.kind, OutlineShape::Kind::Polygon);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vec2& v : shape.vertices) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  EXPECT_NEAR(minX, 0, 1e-4f);
  EXPECT_NEAR(maxX, 2, 1e-4f);
  EXPECT_NEAR(minY, 0, 1e-4f);
  EXPECT_NEAR(maxY, 1, 1e-4f);
}

TEST(Outline, AlphaThresholdDecidesWhatIsOpaque) {
  Image image = Disc(64, 30);
  // Pixels outside the disc get alpha 40: below a threshold of 128 they do not count, above one of
  // 30 they do, and the outline becomes the full square of 64 pixels.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i] ? 255 : 40;  // faint halo
  EXPECT_EQ(Outline(image, 128).kind, OutlineShape::Kind::Circle);
  EXPECT_EQ(Outline(image, 30).kind, OutlineShape::Kind::Polygon);  // the whole square
}

// A picture or scale that must be refused, with a piece of the message that has to name the
// reason.
struct BrokenCase {
  const char* name;
  Image image;
  float pixelsPerUnit;
  const char* says;
};

class OutlineBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(OutlineBroken, GivesNoShapeAndSaysWhy) {
  std::string problem;
  const OutlineShape shape =
      SpriteOutline::FromImage(GetParam().image, 128, GetParam().pixelsPerUnit, {0.5f, 0.5f}, problem);
  // A refusal is told by the kind None and a filled message, not by an exception.
  EXPECT_EQ(shape.kind, OutlineShape::Kind::None);
  EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
}

// The byte count is given apart from the size, so that the two can disagree: 4 by 4 pixels need 64
// bytes, and the case below passes 10.
Image Sized(int w, int h, std::size_t bytes) {
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(bytes, 255);
  return image;
}

// One case for each kind of refusal, and a picture of no size, which gets the same message as a
// wrong byte count. The scale case uses a good disc, so only the 0 pixels per unit can be the
// cause.
INSTANTIATE_TEST_SUITE_P(Pictures, OutlineBroken,
                         ::testing::Values(BrokenCase{"clear", Paint(16, 16, [](float, float) { return false; }), 100,
                                                      "no pixel"},
                                           BrokenCase{"short", Sized(4, 4, 10), 100, "do not match"},
                                           BrokenCase{"empty", Sized(0, 0, 0), 100, "do not match"},
                                           BrokenCase{"scale", Disc(16, 6), 0, "pixels per unit"}),
                         [](const ::testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

class PolygonColliderTest : public PhysicsTest {};

TEST_F(PolygonColliderTest, DiscPictureMakesACircleFixtureScaledWithTheObject) {
  GameObject& ball = Ball("Ball", {0, 0});
  // The ball's own circle is switched off, so the outline's fixture is the only one in use.
  ball.GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
  auto& outline = ball.AddComponent<engine::PolygonCollider2D>();
  ASSERT_TRUE(outline.SetFromImage(Disc(100, 50)));
  ball.transform().SetLocalScale(1.5f);
  Steps(1);
  ASSERT_NE(outline.fixture(), nullptr);
  ASSERT_EQ(outline.fixture()->GetType(), b2Shape::e_circle);
  // The disc's radius of 50 pixels is 0.5 units, and the scale of 1.5 makes it 0.75.
  EXPECT_NEAR(outline.fixture()->GetShape()->m_radius, 0.75f, 0.02f);
  // The mass must stay as set, whatever area the new fixture has.
  EXPECT_EQ(RB(ball).body()->GetMass(), 1.0f);
}

TEST_F(PolygonColliderTest, TrianglePictureMakesAPolygonOfAtMostEightVertices) {
  GameObject& o = Block("Rock", {0, 0}, {1, 1});
  o.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  auto& outline = o.AddComponent<engine::PolygonCollider2D>();
  ASSERT_TRUE(outline.SetFromImage(Paint(120, 120, [](float x, float y) { return InTriangle(x, y, 100, 100); })));
  Steps(1);
  ASSERT_NE(outline.fixture(), nullptr);
  // Has to hold before the shape is cast to a polygon on the next line.
  ASSERT_EQ(outline.fixture()->GetType(), b2Shape::e_polygon);
  const auto* polygon = static_cast<const b2PolygonShape*>(outline.fixture()->GetShape());
  EXPECT_GE(polygon->m_count, 3);
  EXPECT_LE(polygon->m_count, 8);
  EXPECT_TRUE(o.GetComponent<engine::PolygonCollider2D>()->OverlapPoint({0, 0}));
  // At height 0.45 the triangle is only 0.025 wide to each side, so this point is outside it
  // although still within its bounding square.
  EXPECT_FALSE(o.GetComponent<engine::PolygonCollider2D>()->OverlapPoint({0.45f, 0.45f}));  // outside the slope
}

TEST_F(PolygonColliderTest, BadPictureIsLoggedAndKeepsThePreviousOutline) {
  GameObject& o = GameObject::Create("Skin");
  auto& outline = o.AddComponent<engine::PolygonCollider2D>();
  ASSERT_TRUE(outline.SetFromImage(Disc(64, 30)));
  Image clear = Paint(8, 8, [](float, float) { return false; });
  // The path is what the log message has to name, so that the bad picture can be found.
  clear.path = "Res/BallSkin/Ghost";
  EXPECT_FALSE(outline.SetFromImage(clear));
  EXPECT_TRUE(Logged({"PolygonCollider2D", "Skin", "Res/BallSkin/Ghost", "no pixel"}));
  // Still the disc from the first picture: a refused one must not clear the shape.
  EXPECT_TRUE(outline.isCircle());
  EXPECT_TRUE(outline.hasShape());
}

TEST_F(PolygonColliderTest, PointsBecomeTheirHullWithAtMostEightVertices) {
  GameObject& o = GameObject::Create("Gear");
  auto& outline = o.AddComponent<engine::PolygonCollider2D>();
  std::vector<Vec2> points;
  // Twenty points, 18 degrees apart on the unit circle, are all corners of the hull, so it has to
  // be cut down to eight.
  for (int k = 0; k < 20; ++k) {
    const float a = static_cast<float>(k) * 2 * kPi / 20;
    points.push_back({std::cos(a), std::sin(a)});
  }
  points.push_back({0.1f, 0.1f});  // inside: not part of the hull
  ASSERT_TRUE(outline.SetPoints(points));
  ASSERT_EQ(outline.outline().kind, OutlineShape::Kind::Polygon);
  EXPECT_EQ(outline.outline().vertices.size(), 8u);
  // The area of all twenty corners, about 3.09, must be kept. Eight points picked from the circle
  // would give at most about 2.83, so the reduced outline has to reach a little beyond it.
  EXPECT_NEAR(engine::ConvexHull::Area(outline.outline().vertices),
              engine::ConvexHull::Area(engine::ConvexHull::Of(points)), 1e-3);
  // Points on one line enclose no area; they are refused and logged, and the eight vertices from
  // before remain.
  const std::vector<Vec2> collinear{{0, 0}, {1, 1}, {2, 2}};
  EXPECT_FALSE(outline.SetPoints(collinear));
  EXPECT_TRUE(Logged({"PolygonCollider2D", "Gear"}));
  EXPECT_EQ(outline.outline().vertices.size(), 8u);
}

TEST(ConvexHullTest, DropsInnerAndCollinearPoints) {
  // The corners of a square of side 2, mixed with two points on its edges, one inside and a
  // repeated corner, all four of which must go. The exact comparison also fixes the order:
  // counter-clockwise from (0, 0).
  const std::vector<Vec2> points{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 1}, {2, 0}};
  const std::vector<Vec2> hull = engine::ConvexHull::Of(points);
  EXPECT_EQ(hull, (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  EXPECT_DOUBLE_EQ(engine::ConvexHull::Area(hull), 4.0);
  EXPECT_EQ(engine::ConvexHull::Centroid(hull), (Vec2{1, 1}));
}

}  // namespace
}  // namespace physicstest
