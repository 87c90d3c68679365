// Touch routing: the topmost raycast target takes a touch; clicks, over-UI answers, ClickAt.
#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using EventSystemTest = UITest;

// Goes through the three ways a press and a release can pair up. The click count stays at 1 after
// the first pair, so each later check also shows that nothing was added.
TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  int clicks = 0;
  int downs = 0;
  Button& ok = AddButton("Ok", {0, 0}, {300, 120}, clicks);
  ok.onPointerDown.AddListener([&downs] { ++downs; });
  const Vec2 at = Centre("Canvas/Ok");
  Finger(0, TouchPhase::Began, at);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(ok.isPressed());
  EXPECT_EQ(clicks, 0);  // not before the finger lifts
  Finger(0, TouchPhase::Ended, at);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ok.isPressed());
  // Pressed on the button, released away from it: no click.
  Finger(0, TouchPhase::Began, at);
  // The finger moves before it lifts, as a real one would, and the release point is well outside
  // the 300 by 120 button.
  Finger(0, TouchPhase::Moved, {10, 10});
  Finger(0, TouchPhase::Ended, {10, 10});
  EXPECT_EQ(clicks, 1);
  // Pressed elsewhere, released on the button: no click either.
  Finger(0, TouchPhase::Began, {10, 10});
  Finger(0, TouchPhase::Moved, at);
  Finger(0, TouchPhase::Ended, at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressedButtonIsTintedUntilReleased) {
  int clicks = 0;
  Button& ok = AddButton("Ok", {0, 0}, {300, 120}, clicks);
  auto* image = ok.gameObject().GetComponent<ui::Image>();
  Finger(0, TouchPhase::Began, Centre("Canvas/Ok"));
  // The tint is kept apart from the image's own colour, so the button can change state without
  // losing the colour it was given.
  EXPECT_EQ(image->stateTint(), ok.colors().pressed);
  Finger(0, TouchPhase::Ended, Centre("Canvas/Ok"));
  EXPECT_EQ(image->stateTint(), ok.colors().normal);
  ok.SetInteractable(false);
  // The disabled tint shows at once, with no touch needed to refresh it.
  EXPECT_EQ(image->stateTint(), ok.colors().disabled);
  Tap(Centre("Canvas/Ok"));
  EXPECT_EQ(clicks, 1);  // the first press and release only
}

// One arrangement of a full-screen cover above a button, with the expected result. raycastTarget
// chooses what the cover is made of, an image that takes touches or a label that does not; clicks
// and overUI are what the tap must give.
struct Cover {
  const char* name;
  bool raycastTarget;
  bool coverActive;
  bool buttonActive;
  int clicks;
  bool overUI;
};

class CoverTest : public UITest, public ::testing::WithParamInterface<Cover> {};

TEST_P(CoverTest, OnlyWhatIsOnTopAndTakesTouchesGetsTheTap) {
  const Cover c = GetParam();
  int clicks = 0;
  Button& button = AddButton("Button", {0, 0}, {300, 120}, clicks);
  // Read before the objects are switched on or off, so every case taps the same point.
  const Vec2 at = button.GetComponent<RectTransform>()->ScreenCentre();
  // Made after the button, so drawn over it.
  RectTransform& cover = RectTransform::Create("Cover", *canvasObject);
  cover.Stretch();
  if (c.raycastTarget) {
    cover.gameObject().AddComponent<ui::Image>(Color{0, 0, 0, 0.5f});
  } else {
    cover.gameObject().AddComponent<Label>("over the button");
  }
  cover.gameObject().SetActive(c.coverActive);
  button.gameObject().SetActive(c.buttonActive);
  Finger(0, TouchPhase::Began, at);
  // Asked while the finger is still down, by finger id. Both entry points must agree, since game
  // code may use either.
  EXPECT_EQ(EventSystem::IsPointerOverUI(0), c.overUI);
  EXPECT_EQ(Input::IsPointerOverUI(0), c.overUI);
  Finger(0, TouchPhase::Ended, at);
  EXPECT_EQ(clicks, c.clicks);
}

// overUI is true whenever anything takes the touch, the button included, which is why the hidden
// blocker and the label still expect true. Only the label over an inactive button leaves nothing
// to hit, and gives false.
INSTANTIATE_TEST_SUITE_P(Covers, CoverTest,
                         ::testing::Values(Cover{"BlockerTakesTheTap", true, true, true, 0, true},
                                           Cover{"HiddenBlockerLetsItThrough", true, false, true, 1, true},
                                           Cover{"LabelDoesNotBlock", false, true, true, 1, true},
                                           Cover{"InactiveButtonGetsNothing", false, true, false, 0, false},
                                           Cover{"InactiveButtonUnderABlocker", true, true, false, 0, true}),
                         [](const ::testing::TestParamInfo<Cover>& param) { return std::string(param.param.name); });

TEST_F(EventSystemTest, AButtonUnderAnInactiveParentNeitherTakesNorBlocks) {
  int clicks = 0;
  RectTransform& panel = Box("Panel", {0.5f, 0.5f}, {0, 0}, {600, 600});
  AddButton("Inner", {0, 0}, {300, 120}, clicks, &panel.gameObject());
  const Vec2 at = Centre("Canvas/Panel/Inner");
  // Only the parent is switched off. The button's own flag is untouched, so routing has to look at
  // the ancestors too.
  panel.gameObject().SetActive(false);
  Tap(at);
  EXPECT_EQ(clicks, 0);
  // This query takes a screen position and needs no finger, unlike IsPointerOverUI, which takes a
  // finger id.
  EXPECT_FALSE(EventSystem::IsPointOverUI(at));
}

TEST_F(EventSystemTest, AGroupThatBlocksNoRaycastsLetsTouchesPassToWhatIsBelow) {
  int below = 0;
  int above = 0;
  AddButton("Below", {0, 0}, {300, 120}, below);
  RectTransform& panel = Box("Panel", {0.5f, 0.5f}, {0, 0}, {600, 600});
  AddButton("Above", {0, 0}, {300, 120}, above, &panel.gameObject());
  // The group sits on the panel, yet its setting reaches the button inside. That button is drawn
  // above the other and would otherwise take the tap.
  panel.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  Tap(Centre("Canvas/Below"));
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 0);
}

// Both buttons are centred and the same size, so one point hits either and only the canvas order
// decides. The order is then changed on a live canvas to show that routing follows the new value.
TEST_F(EventSystemTest, TheCanvasWithTheHigherSortOrderIsOnTop) {
  int front = 0;
  int back = 0;
  GameObject& top = GameObject::Create("Top");
  top.AddComponent<Canvas>().SetSortOrder(10);
  AddButton("Front", {0, 0}, {300, 120}, front, &top);
  AddButton("Back", {0, 0}, {300, 120}, back);  // on "Canvas", made later but sorted lower
  Tap(Centre("Top/Front"));
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  top.GetComponent<Canvas>()->SetSortOrder(-1);
  Tap(Centre("Top/Front"));
  EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, ATouchThatBeganOverALayerThatHidItselfStillCountsAsOverTheInterface) {
  // A top input layer: the press hides it, and the game asks in the same frame.
  RectTransform& layer = RectTransform::Create("TopInputLayer", *canvasObject);
  layer.Stretch();
  // A fully transparent image still takes touches, which is what makes an invisible input layer
  // possible.
  layer.gameObject().AddComponent<ui::Image>(Color::Clear());
  Button& button = layer.gameObject().AddComponent<Button>();
  button.onPointerDown.AddListener([&layer] { layer.gameObject().SetActive(false); });
  Finger(0, TouchPhase::Began, {200, 500});
  EXPECT_FALSE(layer.gameObject().activeSelf());
  // The answer comes from what the finger hit when it went down. Asking the scene again at this
  // point would find the layer gone and let the same touch reach the game.
  EXPECT_TRUE(Input::IsPointerOverUI(0));
  Finger(0, TouchPhase::Ended, {200, 500});
  // The next touch finds nothing there.
  Finger(0, TouchPhase::Began, {200, 500});
  EXPECT_FALSE(Input::IsPointerOverUI(0));
}

TEST_F(EventSystemTest, AToggleFlipsOnClickAndShowsItsGraphicOnlyWhenOn) {
  RectTransform& box = Box("Sound", {0.5f, 0.5f}, {0, 0}, {120, 120});
  box.gameObject().AddComponent<ui::Image>();
  GameObject& tick = RectTransform::Create("Tick", box.gameObject()).gameObject();
  Toggle& toggle = box.gameObject().AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
  toggle.SetGraphic(&tick);
  // Handing over the graphic applies the current state at once, so a toggle that is off hides it.
  // The listener is already attached here, and the final list shows that this step did not notify
  // it.
  EXPECT_FALSE(tick.activeSelf());
  Tap(Centre("Canvas/Sound"));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(tick.activeSelf());
  Tap(Centre("Canvas/Sound"));
  EXPECT_FALSE(tick.activeSelf());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A button inside a panel, reached by its scene path. Tests call ClickAt and then Deliver, because
// the click count does not change before the queued tap has run.
class ClickAtTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RectTransform& panel = Box("WinPanel", {0.5f, 0.5f}, {0, 0}, {600, 600});
    AddButton("ContinueButton", {0, 0}, {300, 120}, clicks, &panel.gameObject());
  }
  // ClickAt queues a tap: the next two frames deliver it.
  void Deliver() {
    Input::BeginFrame();
    Input::BeginFrame();
  }
  int clicks = 0;
};

TEST_F(ClickAtTest, ClicksAVisibleControlThroughTheRouting) {
  EXPECT_TRUE(EventSystem::ClickAt("Canvas/WinPanel/ContinueButton"));
  EXPECT_EQ(clicks, 0);
  Deliver();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickAtTest, AHiddenOrMissingControlIsNotClicked) {
  EventSystem::FindByPath("Canvas/WinPanel")->SetActive(false);
  EXPECT_FALSE(EventSystem::ClickAt("Canvas/WinPanel/ContinueButton"));
  EXPECT_FALSE(EventSystem::ClickAt("Canvas/NoSuchPanel/Button"));
  // The frames are run even though both calls returned false, to show that no tap was left in the
  // queue.
  Deliver();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ClickAtTest, ACoveredControlIsNotClickedTheCoverTakesTheTap) {
  int coverClicks = 0;
  // Made after the panel and larger than it (700 against 600), so it covers the whole panel,
  // button included.
  AddButton("Dialog", {0, 0}, {700, 700}, coverClicks);
  // False here means that the named control will not get the tap, not that nothing happens: the
  // tap is still sent and the cover is clicked.
  EXPECT_FALSE(EventSystem::ClickAt("Canvas/WinPanel/ContinueButton"));
  Deliver();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(coverClicks, 1);
}

}  // namespace
}  // namespace uitest
