// Canvas scaling and rect-transform layout.
#include "CaseName.h"
#include "UIFixture.h"

namespace uitest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

// The canvas is 750 units wide on every screen, so scale is width / 750 and canvasHeight is height
// / scale: 450 / 750 = 0.6 and 975 / 0.6 = 1625.
struct ScreenCase {
  int width, height;
  float scale, canvasHeight;
};

class CanvasScaleTest : public UITest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScaleTest, ScalesByWidthAndTheHeightFollowsTheAspect) {
  const ScreenCase c = GetParam();
  Screen::SetSize(c.width, c.height);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
  EXPECT_NEAR(Canvas::Size().y, c.canvasHeight, 0.01f);
  // A 750-wide bar across the top: the whole screen width, its top edge on the screen's.
  RectTransform& bar = Box("Bar", {0.5f, 1.0f}, {0, -50}, {750, 100});
  const UIRect r = bar.ScreenRect();
  // The bar's centre is 50 units below the top anchor and the bar is 100 high, so its top edge
  // meets the screen's. Screen y grows downwards while canvas y grows upwards.
  EXPECT_NEAR(r.x, 0.0f, 0.01f);
  EXPECT_NEAR(r.width, static_cast<float>(c.width), 0.01f);
  EXPECT_NEAR(r.y, 0.0f, 0.01f);
  EXPECT_NEAR(r.height, 100.0f * c.scale, 0.01f);
  // Pinned to the bottom-right corner by its own bottom-right corner.
  RectTransform& corner = Box("Corner", {1, 0}, {0, 0}, {200, 100});
  // With the pivot on the anchor corner, a zero position puts the two corners together whatever
  // the scale.
  corner.SetPivot({1, 0});
  const UIRect k = corner.ScreenRect();
  EXPECT_NEAR(k.xMax(), static_cast<float>(c.width), 0.01f);
  EXPECT_NEAR(k.yMax(), static_cast<float>(c.height), 0.01f);
  EXPECT_NEAR(k.width, 200.0f * c.scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScreenCase{450, 975, 0.6f, 1625.0f},
                                           ScreenCase{1080, 1920, 1.44f, 1333.333f},
                                           ScreenCase{750, 1624, 1.0f, 1624.0f}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

TEST_F(UITest, StretchedObjectsKeepTheirInsetsFromTheParentsEdges) {
  RectTransform& panel = Box("Panel", {0.5f, 0.5f}, {0, 0}, {600, 800});
  RectTransform& inner = RectTransform::Create("Inner", panel.gameObject());
  // The insets are left, bottom, right, top.
  inner.Stretch(10, 20, 30, 40);
  const UIRect r = inner.rect();
  EXPECT_FLOAT_EQ(r.width, 600 - 10 - 30);
  EXPECT_FLOAT_EQ(r.height, 800 - 20 - 40);
  // Screen: the panel's left edge is at canvas x 75, its top at canvas y 1625/2 + 400.
  const UIRect s = inner.ScreenRect();
  EXPECT_NEAR(s.x, (75 + 10) * 0.6f, 0.01f);
  EXPECT_NEAR(s.y, 975.0f - (1625.0f / 2 + 400 - 40) * 0.6f, 0.01f);
  EXPECT_FLOAT_EQ(inner.offsetMin().x, 10);
  // Negative because offsetMax is measured from the parent's upper right corner, so an inset
  // points back towards the middle.
  EXPECT_FLOAT_EQ(inner.offsetMax().y, -40);
}

TEST_F(UITest, ThePivotSitsAtTheAnchoredPosition) {
  RectTransform& a = Box("A", {0, 1}, {100, -100}, {200, 50});
  a.SetPivot({0, 1});
  EXPECT_EQ(Canvas::ScreenToCanvas(a.ScreenRect().min()), (Vec2{100, 1625 - 100}));
  // Moving the pivot keeps the anchored position and shifts the rectangle instead: its right edge
  // is now at x 100 and its bottom at 1525, so the top left goes from (100, 1525) to (-100, 1575).
  a.SetPivot({1, 0});
  const Vec2 topLeft = Canvas::ScreenToCanvas(a.ScreenRect().min());
  EXPECT_NEAR(topLeft.x, 100 - 200, 0.01f);
  EXPECT_NEAR(topLeft.y, 1625 - 100 + 50, 0.01f);
}

TEST_F(UITest, ParentScaleAndRotationCarryToChildren) {
  RectTransform& parent = Box("Parent", {0.5f, 0.5f}, {0, 0}, {200, 200});
  parent.SetScale({2, 2});
  RectTransform& child = Box("Child", {1, 0.5f}, {0, 0}, {20, 10}, &parent.gameObject());
  // The child's centre is the parent's right edge: 200 units right of the centre after scaling.
  const Vec2 centre = Canvas::ScreenToCanvas(child.ScreenCentre());
  EXPECT_NEAR(centre.x, 375 + 200, 0.01f);
  // 20 units doubled by the parent make 40 canvas units, or 24 pixels at scale 0.6.
  EXPECT_NEAR(child.ScreenRect().width, 40 * 0.6f, 0.01f);
  parent.SetRotation(90);  // the right edge turns to the top
  const Vec2 turned = Canvas::ScreenToCanvas(child.ScreenCentre());
  EXPECT_NEAR(turned.x, 375, 0.01f);
  EXPECT_NEAR(turned.y, 1625.0f / 2 + 200, 0.01f);
  // After the quarter turn the child's long side stands upright, so the 24 pixels now show up as
  // height.
  EXPECT_NEAR(child.ScreenRect().height, 40 * 0.6f, 0.01f);
}

TEST_F(UITest, AnObjectWithoutARectTransformFillsItsParent) {
  RectTransform& panel = Box("Panel", {0.5f, 0.5f}, {0, 0}, {300, 100});
  GameObject& plain = GameObject::Create("Plain", &panel.transform());
  plain.AddComponent<ui::Image>();
  // The panel has no image of its own, so a hit at its centre can only come from the plain child
  // laid out over it.
  EXPECT_EQ(EventSystem::Raycast(panel.ScreenCentre())->gameObject().name(), "Plain");
}

TEST_F(UITest, SafeAreaStretchStaysInsideTheInsets) {
  // The second value is the top inset and the fourth the bottom one, the reverse of Stretch. They
  // are already in pixels, so the expected values are not scaled.
  Canvas::SetSafeAreaInsets({0, 60, 0, 30});  // screen pixels
  RectTransform& safe = RectTransform::Create("Safe", *canvasObject);
  safe.StretchToSafeArea();
  const UIRect r = safe.ScreenRect();
  EXPECT_NEAR(r.y, 60, 0.01f);
  EXPECT_NEAR(r.yMax(), 975 - 30, 0.01f);
  EXPECT_NEAR(r.width, 450, 0.01f);
}

}  // namespace
}  // namespace uitest
