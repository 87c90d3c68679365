// Interface animation in real time, dialog clips and canvas-group alpha.
#include "UIFixture.h"
#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIAnimations.h"

namespace uitest {
namespace {

// Sits on the same object as the Animator and records each mark in the order it arrives, so a test
// can compare the whole list and also catch a mark sent twice.
class Marks : public Cloneable<Marks>, public AnimationMarkReceiver {
 public:
  std::vector<std::string> heard;
  void OnAnimationMark(std::string_view mark) override { heard.emplace_back(mark); }
};

class UIAnimationTest : public UITest {
 protected:
  // The base fixture goes first, since Box needs the canvas it prepares. The raw pointers below
  // refer to components owned by the scene.
  void SetUp() override {
    UITest::SetUp();
    loop = std::make_unique<MainLoop>(std::make_unique<VirtualFrameSource>());
    RectTransform& rt = Box("PauseDialog", {0.5f, 0.5f}, {0, 0}, {600, 600});
    dialog = &rt.gameObject();
    panel = &dialog->AddComponent<ui::Image>(Color{1, 1, 1, 0.8f});
    title = &RectTransform::Create("Title", *dialog).gameObject().AddComponent<Label>("Paused");
    marks = &dialog->AddComponent<Marks>();
  }
  void TearDown() override {
    // The time scale is shared by the whole process, and a test that pauses the game would
    // otherwise leave it at 0 for the next one.
    Time::SetTimeScale(1.0f);
    loop.reset();
    UITest::TearDown();
  }
  std::unique_ptr<MainLoop> loop;
  GameObject* dialog = nullptr;
  ui::Image* panel = nullptr;
  Label* title = nullptr;
  Marks* marks = nullptr;
};

TEST_F(UIAnimationTest, InterfaceAnimatorsRunInRealTimeWorldOnesInGameTime) {
  Animator& ui = dialog->AddComponent<Animator>();
  ui.AddClip("Show", UIAnimations::Show());
  GameObject& world = GameObject::Create("Node");
  Animator& game = world.AddComponent<Animator>();
  game.AddClip("Show", UIAnimations::Show());
  // Neither animator was told which clock to use: the one on the interface object picks real time,
  // the one on the world object game time.
  EXPECT_TRUE(ui.unscaledTime());
  EXPECT_FALSE(game.unscaledTime());
  Time::SetTimeScale(0.0f);  // paused
  ui.SetTrigger("Show");
  game.SetTrigger("Show");
  loop->RunFrames(30);
  EXPECT_EQ(dialog->transform().localScale(), (Vec2{1, 1}));
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"aniEnd"}));
  // 0.8 is the clip's opening scale. The trigger did start the clip in the paused world, but no
  // game time passed to move it on, while the dialog reached 1.
  EXPECT_EQ(world.transform().localScale(), (Vec2{0.8f, 0.8f}));
}

TEST_F(UIAnimationTest, HideFadesTheWholeDialogAndMarksItsEnd) {
  Animator& animator = UIAnimations::AddDialogAnimator(*dialog);
  CanvasGroup* group = dialog->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  animator.SetTrigger("Hide");
  // Seven frames make six steps of 1/60 s, which is 0.1 s and half of the fade. The ten further
  // frames below bring it to about 0.27 s, past the end.
  loop->RunFrames(7);  // the first frame at 0, then 0.1 s
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  // The panel keeps its own alpha; the group's multiplies it and the title's, once.
  EXPECT_FLOAT_EQ(panel->color().a, 0.8f);
  EXPECT_NEAR(panel->DrawnColor().a, 0.8f * group->alpha(), 1e-5f);
  EXPECT_NEAR(title->DrawnColor().a, group->alpha(), 1e-5f);
  loop->RunFrames(10);
  EXPECT_EQ(group->alpha(), 0.0f);
  // The Hide clip reports its end with "aniBegin", while Show uses "aniEnd".
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"aniBegin"}));
}

TEST_F(UIAnimationTest, NestedGroupsMultiply) {
  dialog->AddComponent<CanvasGroup>().SetAlpha(0.5f);
  title->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  title->SetColor({1, 1, 1, 0.8f});
  // The label's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(title->DrawnColor().a, 0.2f);
}

}  // namespace
}  // namespace uitest
