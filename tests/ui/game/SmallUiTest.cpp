// The small interface components the panels share: the toast's overlapping display times,
// the dialog's one-shot hide action, the text's sorting layer and the pressed button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AniEvent.h"
#include "engine/anim/Animator.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIAnimations.h"
#include "support/EngineReset.h"
#include "ui/game/Dialog.h"
#include "ui/game/GameMenuItem.h"
#include "ui/game/TextMeshSortingOrder.h"
#include "ui/game/ToastCanvas.h"

namespace {

using engine::GameObject;
namespace eui = engine::ui;

// Each test builds its own objects and steps the loop by hand, so display times and animations
// advance only through Frame or Seconds.
class SmallUi : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  }
  void TearDown() override {
    testsupport::ResetEngine();
    // The layer order is shared by the whole process, so one test's SetOrder must not reach the
    // next.
    engine::SortingLayers::Reset();
  }
  // Adding a half rounds to the nearest frame, since the cast alone truncates: a product of 17.99
  // would lose a frame, while 0.3 s must give 18.
  void Seconds(float s) { loop->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  std::unique_ptr<engine::MainLoop> loop;
};

// ShowCounter counts the toasts whose time is still running. It reaches 2 at one second, drops to
// 1 when the first ends at two seconds, and the box is hidden only when it reaches 0 at three.
TEST_F(SmallUi, TwoToastsOneSecondApartStayUpUntilTheLaterOneEnds) {
  ToastCanvas* toast = nullptr;
  {
    engine::BuildScope scope;
    GameObject& canvas = GameObject::Create("ToastCanvas");
    toast = &canvas.AddComponent<ToastCanvas>();
    GameObject& box = GameObject::Create("Toast", &canvas.transform());
    toast->Toast = &box;
    toast->ToastText = &GameObject::Create("Text", &box.transform()).AddComponent<eui::Label>();
    // The box starts hidden, so seeing it active later proves that Show switched it on.
    box.SetActive(false);
  }
  ASSERT_EQ(ToastCanvas::Instance, toast);
  EXPECT_TRUE(toast->gameObject().isKept()) << "the toast outlives scene loads";
  toast->Show("first", 2.0f);
  Seconds(1.0f);
  toast->Show("second", 2.0f);
  EXPECT_EQ(toast->ToastText->text(), "second");
  Seconds(1.5f);  // the first toast's time ran out half a second ago
  EXPECT_TRUE(toast->Toast->activeSelf());
  EXPECT_EQ(toast->ShowCounter, 1);
  // This brings the total to 3.05 s, three frames beyond the second toast's end.
  Seconds(0.55f);
  EXPECT_FALSE(toast->Toast->activeSelf()) << "hidden 3 s after the first toast";
  EXPECT_EQ(toast->ShowCounter, 0);
}

TEST_F(SmallUi, AToastShownWhileTheGameIsPausedWaitsForPlay) {
  ToastCanvas* toast = nullptr;
  {
    engine::BuildScope scope;
    GameObject& canvas = GameObject::Create("ToastCanvas");
    toast = &canvas.AddComponent<ToastCanvas>();
    // ToastText is left unset here, so Show also has to work without a label.
    toast->Toast = &GameObject::Create("Toast", &canvas.transform());
  }
  engine::Time::SetTimeScale(0.0f);
  toast->Show("paused", 2.0f);
  // Five seconds of frames is more than twice the display time, yet none of it may count while the
  // time scale is 0.
  Seconds(5.0f);
  EXPECT_TRUE(toast->Toast->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  // The whole two seconds are still owed after the pause, plus a margin of six frames.
  Seconds(2.1f);
  EXPECT_FALSE(toast->Toast->activeSelf());
}

TEST_F(SmallUi, HidingADialogCallsItsHideActionOnceAfterTheAnimation) {
  Dialog* dialog = nullptr;
  {
    engine::BuildScope scope;
    GameObject& object = GameObject::Create("Dialog");
    eui::UIAnimations::AddDialogAnimator(object);
    object.AddComponent<AniEvent>();
    dialog = &object.AddComponent<Dialog>();
  }
  int calls = 0;
  dialog->OnDialogHideFinish = [&] { ++calls; };
  // The game is paused while dialogs are up: their animations run in real time.
  engine::Time::SetTimeScale(0.0f);
  dialog->setDialogVisiable(false);
  loop->Frame();
  EXPECT_TRUE(dialog->gameObject().activeSelf()) << "hidden only at the end of its animation";
  // Eighteen frames must be enough for the hide animation to finish, even with the time scale at
  // 0.
  Seconds(0.3f);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  EXPECT_EQ(calls, 1);
  // A second round of showing and hiding tells a cleared action from one merely called once per
  // hide. Code that wants to hear of every hide has to set the action again each time.
  dialog->setDialogVisiable(true);
  Seconds(0.3f);
  dialog->setDialogVisiable(false);
  Seconds(0.3f);
  EXPECT_FALSE(dialog->gameObject().activeSelf());
  EXPECT_EQ(calls, 1) << "the action was cleared after its call";
}

TEST_F(SmallUi, TextGoesIntoItsSortingLayerOrDefault) {
  engine::SortingLayers::SetOrder({"Map", "Text"});
  struct Case {
    const char* layer;
    int order;
    const char* expected;
  };
  // An empty layer name falls back to Default, but the order number is applied in both cases.
  const std::vector<Case> cases{{"", 3, "Default"}, {"Text", 7, "Text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    GameObject& object = GameObject::Create("Text");
    auto& mesh = object.AddComponent<engine::TextMesh>("+5");
    auto& sorting = object.AddComponent<TextMeshSortingOrder>();
    sorting.SortingLayerName = c.layer;
    sorting.SortingOrder = c.order;
    loop->Frame();  // Start applies it
    EXPECT_EQ(mesh.sortingLayerName(), c.expected);
    EXPECT_EQ(mesh.sortingOrder(), c.order);
  }
  // With no TextMesh beside it the component must do nothing; the check is simply that the frame
  // runs through.
  GameObject& bare = GameObject::Create("NoText");
  bare.AddComponent<TextMeshSortingOrder>().SortingLayerName = "Text";
  loop->Frame();  // nothing to sort, nothing happens
}

TEST_F(SmallUi, AMenuItemPlaysItsPressAndRelease) {
  GameObject& object = GameObject::Create("Button");
  engine::Animator& animator = eui::UIAnimations::AddPressAnimator(object);
  auto& item = object.AddComponent<GameMenuItem>();
  item.AnimatorRef = &animator;
  // The handlers are called directly, so no pointer position or hit test is involved. Each trigger
  // is read after one frame.
  item.OnPointerDown(eui::PointerEvent{});
  loop->Frame();
  EXPECT_EQ(animator.currentTrigger(), "PointerDown");
  item.OnPointerUp(eui::PointerEvent{});
  loop->Frame();
  EXPECT_EQ(animator.currentTrigger(), "PointerUp");
}

}  // namespace
