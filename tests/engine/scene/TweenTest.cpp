// Tweens: exact end values, delay, real time, death with their object.
#include <iterator>
#include <string>

#include "RuntimeFixture.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace hooktest {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Time;
using engine::Tween;
using engine::Vec2;

// Feeds the parameterised test and is measured against the pinned table further down; a new ease
// belongs in both.
constexpr Ease kAllEases[] = {Ease::Linear,  Ease::OutExpo, Ease::InExpo,    Ease::InOutExpo, Ease::OutElastic,
                              Ease::OutBack, Ease::InBack,  Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                              Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad, Ease::OutBounce};

class Tweens : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    object = &GameObject::Create("Tweened");
  }
  GameObject* object = nullptr;
};

class EveryEase : public Tweens, public ::testing::WithParamInterface<Ease> {};

TEST_P(EveryEase, EndsExactlyAtItsTarget) {
  EXPECT_EQ(engine::Easing::Evaluate(GetParam(), 0.0f), 0.0f);
  EXPECT_EQ(engine::Easing::Evaluate(GetParam(), 1.0f), 1.0f);
  // Lies outside the range 0.3 to 0.7 that is played, so a callback that never ran is noticed.
  float last = -1.0f;
  int completes = 0;
  // Start and end values such as 0.1 and 1/3 have no exact binary form. Adding a full difference
  // to the start may miss the target by the last bit, which the exact comparisons below would
  // catch.
  object->transform().SetLocalPosition({0.1f, -3.3f});
  Tween::Move(object->transform(), {7.77f, 1.0f / 3.0f}, 0.37f).SetEase(GetParam());
  Tween::Value(*object, 0.3f, 0.7f, 0.37f, [&](float v) { last = v; }).SetEase(GetParam()).SetOnComplete([&] {
    ++completes;
  });
  // 0.37 s is 22.2 frames, so the end falls between two frames: the tween has to stop at its
  // target in the 23rd and not run past it.
  loop->RunFrames(40);
  EXPECT_EQ(object->transform().position(), (Vec2{7.77f, 1.0f / 3.0f}));
  EXPECT_EQ(last, 0.7f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(Tween::IsTweening(*object));
}

// The ease's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::ValuesIn(kAllEases),
                         [](const auto& p) { return std::string(engine::Easing::Name(p.param)); });

// The curves in between, pinned from their textbook forms: a sign or a constant slipped in one
// of them keeps both ends right and shows here. OutBack and OutElastic overshoot; InBack dips.
TEST(Easing, PassesThroughItsTextbookValues) {
  struct Pinned {
    Ease ease;
    float quarter, half, threeQuarters;
  };
  // For example OutExpo at a quarter is 1 - 2^(-2.5) = 0.823223, and InBack at a quarter is 1 -
  // OutBack at three quarters = 1 - 1.064137 = -0.064137.
  constexpr Pinned kCurves[] = {
      {Ease::Linear, 0.25f, 0.5f, 0.75f},
      {Ease::OutExpo, 0.823223f, 0.96875f, 0.994476f},
      {Ease::InExpo, 0.005524f, 0.03125f, 0.176777f},
      {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
      {Ease::OutElastic, 0.911612f, 1.015625f, 1.005524f},
      {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
      {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
      {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
      {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
      {Ease::InOutSine, 0.146447f, 0.5f, 0.853553f},
      {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
      {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
  };
  // An ease added to kAllEases without a row here stops the build.
  static_assert(std::size(kCurves) == std::size(kAllEases), "every ease is pinned");
  for (const Pinned& curve : kCurves) {
    SCOPED_TRACE(std::string(engine::Easing::Name(curve.ease)));
    // The tolerance covers the rounding of the table to six decimals and the error of float
    // arithmetic.
    EXPECT_NEAR(engine::Easing::Evaluate(curve.ease, 0.25f), curve.quarter, 2e-6f);
    EXPECT_NEAR(engine::Easing::Evaluate(curve.ease, 0.5f), curve.half, 2e-6f);
    EXPECT_NEAR(engine::Easing::Evaluate(curve.ease, 0.75f), curve.threeQuarters, 2e-6f);
  }
}

TEST_F(Tweens, DefaultEaseIsOutExpo) {
  std::vector<float> values;
  // No SetEase here, since the default is what is tested. Linear would give 0.016667 as the first
  // value, far from the one expected below.
  Tween::Value(*object, 0.0f, 1.0f, 1.0f, [&](float v) { values.push_back(v); });
  loop->RunFrames(2);  // created before frame 0: first step in frame 0 after 1/60 s
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values[0], 0.109101f, 1e-5f);  // 1 - 2^(-10/60): out-expo after one frame
}

TEST_F(Tweens, NothingMovesBeforeTheDelayAndTheStartIsReadAfterIt) {
  loop->Frame();
  Tween::MoveLocal(object->transform(), {10, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  // 29 frames are 0.483 s, just short of the 0.5 s delay.
  loop->RunFrames(29);
  EXPECT_EQ(object->transform().localPosition(), (Vec2{0, 0}));
  object->transform().SetLocalPosition({5, 0});  // moved during the delay: the tween starts here
  // Now 45 frames or 0.75 s since creation: 0.25 s of the 0.5 s tween has played. From 5 to 10,
  // half way is 7.5; a start read at creation would give 5. One frame moves 5/30 = 0.17, so the
  // tolerance allows for about one frame.
  loop->RunFrames(16);
  EXPECT_NEAR(object->transform().localPosition().x, 7.5f, 0.2f);
  loop->RunFrames(20);
  EXPECT_EQ(object->transform().localPosition(), (Vec2{10, 0}));
}

TEST_F(Tweens, RealTimeTweenPlaysAtTimeScaleZeroAndGameTimeOneWaits) {
  GameObject& other = GameObject::Create("Other");
  bool realDone = false;
  Tween::Scale(object->transform(), {0, 0}, 0.33f).SetRealTime().SetOnComplete([&] { realDone = true; });
  Tween::Scale(other.transform(), {0, 0}, 0.33f);
  Time::SetTimeScale(0.0f);
  // Half a second of real time, while 0.33 s needs 20 frames. Game time stands still, so the
  // second tween must not move at all.
  loop->RunFrames(30);
  EXPECT_TRUE(realDone);
  EXPECT_EQ(object->transform().localScale(), (Vec2{0, 0}));
  EXPECT_EQ(other.transform().localScale(), (Vec2{1, 1}));
}

TEST_F(Tweens, DiesWithItsObjectWithoutOnComplete) {
  bool completed = false;
  int updates = 0;
  engine::TweenHandle h =
      Tween::Rotate(object->transform(), 360, 0.2f).SetOnUpdate([&](float) { ++updates; }).SetOnComplete([&] {
        completed = true;
      });
  // The tween needs 12 frames, so after 3 it is in full play when its object goes.
  loop->RunFrames(3);
  const int before = updates;
  engine::Destroy(*object);
  // The handle is dead as soon as Destroy returns, without another frame.
  EXPECT_FALSE(h.IsAlive());
  loop->RunFrames(30);
  EXPECT_FALSE(completed);
  EXPECT_EQ(updates, before);
}

TEST_F(Tweens, KillStopsWhereItIsWithoutCallbacks) {
  bool completed = false;
  engine::TweenHandle h = Tween::MoveLocal(object->transform(), {1, 0}, 1.0f).SetEase(Ease::Linear).SetOnComplete([&] {
    completed = true;
  });
  loop->RunFrames(30);
  h.Kill();
  // Read after Kill, so a jump to the end value made by Kill itself would not be seen as movement
  // later; the 60 further frames look for that.
  const Vec2 at = object->transform().localPosition();
  loop->RunFrames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(object->transform().localPosition(), at);
  // Without this a tween that never moved would pass as well.
  EXPECT_GT(at.x, 0.0f);
}

TEST_F(Tweens, OnCompleteMayStartTheNextTween) {
  Tween::MoveLocal(object->transform(), {1, 0}, 0.1f).SetOnComplete([this] {
    // Started while the first tween is being finished, so the tween system must accept new entries
    // at that moment. Each takes 6 frames, and the 30 below cover both.
    Tween::MoveLocal(object->transform(), {1, 5}, 0.1f);
  });
  loop->RunFrames(30);
  EXPECT_EQ(object->transform().localPosition(), (Vec2{1, 5}));
}

TEST_F(Tweens, Vec2ValueReportsEveryStepAndEndsOnTarget) {
  std::vector<Vec2> seen;
  Tween::Value(*object, Vec2{0, 0}, Vec2{2, -2}, 0.2f, [&](Vec2 v) { seen.push_back(v); }).SetEase(Ease::Linear);
  loop->RunFrames(20);
  // 0.2 x 60 = 12 steps, the last of which reports the target itself. Rounding in the summed time
  // must not add a thirteenth, and the 8 frames left over must report nothing.
  ASSERT_EQ(seen.size(), 12u) << "0.2 s of 1/60 s frames";
  EXPECT_EQ(seen.back(), (Vec2{2, -2}));
}

TEST_F(Tweens, NoTweenOnATemplate) {
  GameObject& t = GameObject::CreateTemplate("T");
  // Nothing is started, yet the caller still gets a handle it can ask; it is simply not alive.
  EXPECT_FALSE(Tween::Move(t.transform(), {1, 1}, 1).IsAlive());
  EXPECT_TRUE(Logged({"Tween", "T"}));
}

}  // namespace
}  // namespace hooktest
