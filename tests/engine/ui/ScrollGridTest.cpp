// Scroll view drag, clamp and fling; grid layout positions.
#include "UIFixture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

class ScrollViewTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RectTransform& viewport = Box("List", {0.5f, 0.5f}, {0, 0}, {600, 500});
    viewport.gameObject().AddComponent<ui::Image>(Color{1, 1, 1, 0.1f});
    view = &viewport.gameObject().AddComponent<ScrollView>();
    RectTransform& content = RectTransform::Create("Content", viewport.gameObject());
    view->SetContent(&content);
    grid = &content.gameObject().AddComponent<GridLayout>();
    grid->SetCellSize({180, 100});
    grid->SetSpacing({20, 20});
    grid->SetColumns(3);
    grid->SetFitHeight(true);
    for (int i = 0; i < 30; ++i) {
      int& clicks = counts[static_cast<std::size_t>(i)];
      AddButton("Item" + std::to_string(i), {0, 0}, {10, 10}, clicks, &content.gameObject());
    }
    grid->LayoutChildren();
  }
  // A finger drag of `pixels` upwards on the list, one step a frame, then released.
  void Drag(float pixels, int steps) {
    const Vec2 start = view->GetComponent<RectTransform>()->ScreenCentre();
    Finger(1, TouchPhase::Began, start);
    for (int i = 1; i <= steps; ++i) {
      Finger(1, TouchPhase::Moved, start - Vec2{0, pixels * static_cast<float>(i) / static_cast<float>(steps)});
      view->Step(1.0f / 60.0f);
    }
    Finger(1, TouchPhase::Ended, start - Vec2{0, pixels});
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) view->Step(1.0f / 60.0f);
  }
  ScrollView* view = nullptr;
  GridLayout* grid = nullptr;
  std::array<int, 30> counts{};
};

TEST_F(ScrollViewTest, TheGridFillsRowsFromTheTopAndTheContentFitsThem) {
  EXPECT_EQ(grid->CellPosition(0), (Vec2{90, -50}));
  EXPECT_EQ(grid->CellPosition(4), (Vec2{290, -170}));
  // 10 rows of 100 with 9 gaps of 20.
  EXPECT_FLOAT_EQ(view->content()->rect().height, 1180);
  EXPECT_FLOAT_EQ(view->maxScrollOffset(), 1180 - 500);
  RectTransform* fifth = EventSystem::FindByPath("Canvas/List/Content/Item4")->GetComponent<RectTransform>();
  EXPECT_EQ(fifth->anchoredPosition(), (Vec2{290, -170}));
  EXPECT_EQ(fifth->size(), (Vec2{180, 100}));
  // A hidden child leaves its cell to the next one.
  EventSystem::FindByPath("Canvas/List/Content/Item0")->SetActive(false);
  grid->LayoutChildren();
  EXPECT_EQ(EventSystem::FindByPath("Canvas/List/Content/Item1")->GetComponent<RectTransform>()->anchoredPosition(),
            (Vec2{90, -50}));
}

TEST_F(ScrollViewTest, AutomaticColumnsFitTheWidth) {
  grid->SetColumns(0);
  EXPECT_EQ(grid->ColumnsInUse(), 3);  // (600 + 20) / 200
  grid->SetCellSize({100, 100});
  EXPECT_EQ(grid->ColumnsInUse(), 5);  // (600 + 20) / 120
}

TEST_F(ScrollViewTest, PulledPastTheTopItStretchesAndSpringsBack) {
  Drag(-300, 10);  // down: beyond the top
  EXPECT_LT(view->scrollOffset(), 0.0f);
  EXPECT_GT(view->scrollOffset(), -300 / 0.6f);  // resisted
  Run(1.0f);
  EXPECT_NEAR(view->scrollOffset(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, AFlingFliesOnSlowsAndStopsInsideTheRange) {
  Drag(120, 4);  // a quick flick up
  const float released = view->scrollOffset();
  // The content follows the finger from where the drag began (past the drag threshold).
  EXPECT_GT(released, 0.0f);
  EXPECT_LE(released, 120 / 0.6f);
  EXPECT_GT(view->velocity(), 0.0f) << released;
  Run(0.2f);
  const float flying = view->scrollOffset();
  EXPECT_GT(flying, released);
  Run(10.0f);
  EXPECT_EQ(view->velocity(), 0.0f);
  EXPECT_GE(view->scrollOffset(), flying);
  EXPECT_LE(view->scrollOffset(), view->maxScrollOffset() + 0.01f);
}

TEST_F(ScrollViewTest, ADragOverAButtonScrollsInsteadOfClicking) {
  Drag(200, 8);
  int total = 0;
  for (int c : counts) total += c;
  EXPECT_EQ(total, 0);
}

TEST_F(ScrollViewTest, ItemsScrolledOutOfTheViewportNeitherDrawNorTakeTouches) {
  view->SetScrollOffset(400);
  // The first row is now above the viewport, but still on the screen.
  const Vec2 first =
      EventSystem::FindByPath("Canvas/List/Content/Item0")->GetComponent<RectTransform>()->ScreenCentre();
  Tap(first);
  EXPECT_EQ(counts[0], 0);
  const Vec2 visible =
      EventSystem::FindByPath("Canvas/List/Content/Item12")->GetComponent<RectTransform>()->ScreenCentre();
  Tap(visible);
  EXPECT_EQ(counts[12], 1);
}

}  // namespace
}  // namespace uitest
