// Animator: triggers, tracks, marks, time modes.
#include "RuntimeFixture.h"
#include "engine/anim/AnimationMarkReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tintable.h"

namespace hooktest {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::Time;
using engine::Vec2;

// Records each mark before running the optional action, so the record is complete even when the
// action triggers another clip. If the action destroys the object, this component goes with it,
// and heard must not be read afterwards.
class Marks : public engine::Cloneable<Marks>, public engine::AnimationMarkReceiver {
 public:
  std::vector<std::string> heard;
  std::function<void(std::string_view)> action;
  void OnAnimationMark(std::string_view mark) override {
    heard.emplace_back(mark);
    // Calling an empty std::function throws, and most tests set no action.
    if (action) action(mark);
  }
};

// The least a Tintable can be: it stores the colour, so a test can read the alpha that a clip
// wrote.
class Sprite : public engine::Cloneable<Sprite>, public engine::Tintable {
 public:
  Color tint = Color::White();
  void SetTint(Color c) override { tint = c; }
  Color Tint() const override { return tint; }
};

class Animating : public RuntimeTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first, before any object is created.
    RuntimeTest::SetUp();
    object = &GameObject::Create("Dialog");
    panel = &GameObject::Create("Panel", &object->transform());
    sprite = &panel->AddComponent<Sprite>();
    marks = &object->AddComponent<Marks>();
    animator = &object->AddComponent<Animator>();
    // Half a second long. The scale track names no path and moves the animator's own object, while
    // the alpha track names the child "Panel". The overshoot to 1.2 makes the final scale of 1
    // differ from the peak.
    animator->AddClip("Show", AnimationClip("DialogShow")
                                  .Scale({{0, {0, 0}}, {0.25f, {1.2f, 1.2f}}, {0.5f, {1, 1}}})
                                  .Alpha({{0, 0}, {0.5f, 1}}, "Panel")
                                  .Mark(0, "aniBegin")
                                  .Mark(0.5f, "aniEnd"));
    animator->AddClip("Pulse", AnimationClip("Pulse").Rotation({{0, 0}, {0.2f, 90}}).Mark(0.1f, "beat").Loop());
  }
  GameObject* object = nullptr;
  GameObject* panel = nullptr;
  Sprite* sprite = nullptr;
  Marks* marks = nullptr;
  Animator* animator = nullptr;
};

TEST_F(Animating, TriggerPlaysItsClipToTheEndValuesWithEachMarkOnce) {
  animator->SetTrigger("Show");
  loop->Frame();
  EXPECT_EQ(object->transform().localScale(), (Vec2{0, 0})) << "the pose at 0 applies in the trigger's frame";
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"aniBegin"}));
  // 60 frames are one second, twice the clip's length, so a mark that fired again after the end
  // would show up in heard.
  loop->RunFrames(60);
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"aniBegin", "aniEnd"}));
  EXPECT_EQ(object->transform().localScale(), (Vec2{1, 1}));
  EXPECT_EQ(sprite->tint.a, 1.0f);
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(Animating, ALoopingClipCallsItsMarkOncePerPass) {
  animator->SetTrigger("Pulse");
  loop->RunFrames(1 + 36);  // the first frame at 0, then 0.6 s: three passes of 0.2 s
  // The beats fall at 0.1, 0.3 and 0.5 s, each in the middle of a pass and well clear of the last
  // frame at 0.6 s.
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"beat", "beat", "beat"}));
  EXPECT_TRUE(animator->isPlaying());
}

TEST_F(Animating, ATriggerWithoutAClipIsReportedAndChangesNothing) {
  animator->SetTrigger("Show");
  loop->Frame();
  // No clip has this name, so the running "Show" must stay current.
  animator->SetTrigger("Hide");
  EXPECT_TRUE(Logged({"Dialog", "\"Hide\""}));
  EXPECT_EQ(animator->currentTrigger(), "Show");
  EXPECT_FALSE(animator->HasClipFor("Hide"));
  ASSERT_TRUE(animator->HasClipFor("Show"));
  EXPECT_TRUE(animator->ClipFor("Show")->HasMark("aniEnd"));
  EXPECT_FALSE(animator->ClipFor("Show")->HasMark("DestroySelf"));
  // Triggers are listed in the order their clips were added, not by name.
  EXPECT_EQ(animator->Triggers(), (std::vector<std::string>{"Show", "Pulse"}));
}

TEST_F(Animating, RealTimeAnimatorPlaysAtTimeScaleZero) {
  GameObject& other = GameObject::Create("Other");
  Marks& otherMarks = other.AddComponent<Marks>();
  Animator& gameTime = other.AddComponent<Animator>();
  gameTime.AddClip("Show", AnimationClip().Mark(0.3f, "aniEnd"));
  animator->SetUnscaledTime(true);
  animator->SetTrigger("Show");
  gameTime.SetTrigger("Show");
  // Game time stands still from here, so the second animator never gets to its mark at 0.3 s,
  // while the first runs on real time.
  Time::SetTimeScale(0.0f);
  loop->RunFrames(60);
  EXPECT_EQ(marks->heard.back(), "aniEnd");
  EXPECT_TRUE(otherMarks.heard.empty());
}

TEST_F(Animating, NoMarkReachesAnInactiveObject) {
  animator->SetTrigger("Show");
  loop->Frame();
  object->SetActive(false);
  // A full second passes while the object is inactive. Had the clip kept running, it would have
  // passed "aniEnd" at 0.5 s.
  loop->RunFrames(60);
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"aniBegin"}));
  object->SetActive(true);  // the clip goes on where it stood
  loop->RunFrames(60);
  EXPECT_EQ(marks->heard, (std::vector<std::string>{"aniBegin", "aniEnd"}));
}

TEST_F(Animating, AMarkThatDestroysTheObjectEndsTheMarks) {
  // Both marks sit at 0.1 s and fall due in the same frame, so the second must be dropped because
  // of what the first one did.
  animator->AddClip("Vanish", AnimationClip().Mark(0.1f, "DestroySelf").Mark(0.1f, "after"));
  std::vector<std::string> heard;  // the receiver itself is freed with its object
  marks->action = [this, &heard](std::string_view mark) {
    heard.emplace_back(mark);
    if (mark == "DestroySelf") engine::Destroy(*object);
  };
  animator->SetTrigger("Vanish");
  loop->RunFrames(20);
  EXPECT_EQ(heard, (std::vector<std::string>{"DestroySelf"}));
  EXPECT_EQ(GameObject::Find("Dialog"), nullptr);
}

TEST_F(Animating, AMarkThatTriggersAnotherClipSwitchesCleanly) {
  marks->action = [this](std::string_view mark) {
    if (mark == "aniEnd") animator->SetTrigger("Pulse");
  };
  animator->SetTrigger("Show");
  // 45 frames are 0.75 s: "Show" ends at 0.5 s and the first beat of "Pulse" follows about 0.1 s
  // later. Switching clips from inside the mark call must not deliver "aniEnd" a second time.
  loop->RunFrames(45);
  EXPECT_EQ(animator->currentTrigger(), "Pulse");
  EXPECT_EQ(std::count(marks->heard.begin(), marks->heard.end(), "aniEnd"), 1);
  EXPECT_GE(std::count(marks->heard.begin(), marks->heard.end(), "beat"), 1);
}

TEST_F(Animating, TheDefaultClipPlaysWhenTheObjectBecomesActive) {
  GameObject& idle = GameObject::Create("Idle");
  // Inactive before the animator is added, so becoming active is what starts the default clip. The
  // checks run without a frame in between, so it has to start within SetActive.
  idle.SetActive(false);
  Animator& a = idle.AddComponent<Animator>();
  a.AddClip("Idle", AnimationClip().Rotation({{0, 0}, {1, 10}}).Loop());
  a.SetDefaultTrigger("Idle");
  idle.SetActive(true);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_EQ(a.currentTrigger(), "Idle");
}

TEST_F(Animating, CopiesOfAnAnimatedTemplateCarryTheirClips) {
  GameObject& t = GameObject::CreateTemplate("Fx");
  // The clip is added to the template only; the copy must get it through Instantiate.
  t.AddComponent<Animator>().AddClip("FadeOut", AnimationClip().Alpha({{0, 1}, {0.1f, 0}}).Mark(0.1f, "aniEnd"));
  GameObject& copy = engine::Instantiate(t);
  const Animator* a = copy.GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->HasClipFor("FadeOut"));
  EXPECT_TRUE(a->ClipFor("FadeOut")->HasMark("aniEnd"));
}

TEST_F(Animating, CurvesInterpolateBetweenKeys) {
  engine::AnimationCurve curve{"", engine::AnimatedProperty::PositionX, {{0, 0}, {1, 10}, {2, 10}}};
  struct Case {
    float time, value;
  };
  // Outside the keys the curve holds its end values: -1 gives 0 and 9 gives 10. Between them it is
  // linear, so 0.5 gives 5.
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 5}, Case{1, 10}, Case{1.5f, 10}, Case{9, 10}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
  }
}

// The objects a clip moves are found by path once and again after the scene changes: a part
// made anew under the same name is the one animated from then on.
TEST_F(Animating, ACurveFollowsItsPathToAPartMadeAnew) {
  animator->SetTrigger("Show");
  // The first frame shows time 0, where alpha is 0; the next two move it above 0.
  loop->RunFrames(3);
  EXPECT_GT(sprite->tint.a, 0.0f);
  // Neither panel nor sprite may be used after this.
  engine::Destroy(*panel);
  loop->Frame();
  GameObject& again = GameObject::Create("Panel", &object->transform());
  auto& fresh = again.AddComponent<Sprite>();
  // Zeroed so that an alpha above 0 can only have come from the clip, which is still within its
  // half second.
  fresh.tint.a = 0.0f;
  loop->Frame();
  EXPECT_GT(fresh.tint.a, 0.0f);
}

}  // namespace
}  // namespace hooktest
