// The ball's effects as the scene builds them: the fire ray's triggers and width, the power
// mask and its watch through one and two boosts (also pushed by real lanes), the fire wave
// copies and following the ball with the skin's raise.
#include "ObjectWorld.h"
#include "data/BallSkin.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BuildScope.h"
#include "gameplay/BallEffect.h"
#include "gameplay/BallEffectPrefab.h"

namespace objectstest {
namespace {

class Effects : public ObjectWorld {
 protected:
  void SetUp() override {
    ObjectWorld::SetUp();
    engine::BuildScope build;
    const BallEffectPrefab::Settings settings;
    effect = &BallEffectPrefab::Build(settings);
  }
  engine::Animator& Mask() { return *effect->PowerMask->GetComponent<engine::Animator>(); }
  engine::Animator& Ray() { return *effect->FireRayAnic; }
  static int Waves() { return static_cast<int>(engine::FindObjectsOfType<engine::ParticleSystem>().size()) - 1; }

  BallEffect* effect = nullptr;
};

TEST_F(Effects, StoppingARayThatDoesNotBurnFiresNothing) {
  loop->Frame();
  Publish(Events::BallEffect::StopFireRay);
  EXPECT_EQ(Ray().currentTrigger(), "");
  EXPECT_FALSE(effect->IsFiringRay);
  EXPECT_FALSE(effect->PowerStorm->activeSelf());
}

TEST_F(Effects, TheRayBurnsAtItsWidthUntilStoppedOnce) {
  loop->Frame();
  Publish(Events::BallEffect::StartFireRay, 0.7f);
  const engine::Transform& holder = *Ray().transform().parent();
  EXPECT_EQ(holder.localScale(), (Vec2{0.7f, 1.0f}));
  EXPECT_EQ(Ray().currentTrigger(), "StartFire");
  EXPECT_TRUE(effect->IsFiringRay);
  EXPECT_TRUE(effect->PowerStorm->activeSelf());

  Publish(Events::BallEffect::StopFireRay);
  EXPECT_EQ(Ray().currentTrigger(), "StopFire");
  EXPECT_FALSE(effect->IsFiringRay);
  EXPECT_FALSE(effect->PowerStorm->activeSelf());
  loop->RunFrames(5);
  const float played = Ray().playTime();
  ASSERT_GT(played, 0.0f);
  Publish(Events::BallEffect::StopFireRay);  // a repeat does not start the clip again
  EXPECT_EQ(Ray().playTime(), played);
}

TEST_F(Effects, TheMaskLastsUntilTheFirstTwoUnitsOfTheBoostAreSpent) {
  FreeBall({0.0f, 0.0f}, {0.0f, 14.0f}, /*withGravity=*/true);
  loop->Frame();
  Publish(Events::Ball::OnAccelerate);
  EXPECT_EQ(Mask().currentTrigger(), "Show");
  EXPECT_TRUE(effect->PowerMaskShowing);
  EXPECT_TRUE(effect->CurrentAutoStopPowerMaskEnumerator.IsRunning());
  EXPECT_EQ(Count("Sound.PlayAcceSound"), 1);
  EXPECT_EQ(Waves(), 1);

  ASSERT_TRUE(RunUntil([&] { return !effect->PowerMaskShowing; }, 60));
  EXPECT_LE(body().velocity().y, BallEffect::MaskUpSpeed);
  EXPECT_GT(body().velocity().y, BallEffect::MaskUpSpeed - 0.2f);  // hidden the frame it got there
  EXPECT_EQ(Mask().currentTrigger(), "Hide");
  EXPECT_FALSE(effect->CurrentAutoStopPowerMaskEnumerator.IsRunning());
}

TEST_F(Effects, TheWatchLooksFirstInTheNextFrame) {
  FreeBall({0.0f, 0.0f}, {0.0f, 0.0f});
  loop->Frame();
  Publish(Events::Ball::OnAccelerate);
  EXPECT_TRUE(effect->PowerMaskShowing);  // a spent boost, but not judged at once
  loop->Frame();
  EXPECT_FALSE(effect->PowerMaskShowing);
}

TEST_F(Effects, ABoostWhileTheMaskShowsKeepsItsWatch) {
  FreeBall({0.0f, 0.0f}, {0.0f, 14.0f});
  loop->Frame();
  Publish(Events::Ball::OnAccelerate);
  const std::uint64_t watch = effect->CurrentAutoStopPowerMaskEnumerator.id();
  loop->RunFrames(3);
  const float shown = Mask().playTime();
  Publish(Events::Ball::OnAccelerate);
  EXPECT_EQ(effect->CurrentAutoStopPowerMaskEnumerator.id(), watch);
  EXPECT_EQ(Mask().playTime(), shown);  // not shown again
  EXPECT_EQ(Count("Sound.PlayAcceSound"), 2);
  EXPECT_EQ(Waves(), 2);
}

TEST_F(Effects, ASecondBoostHidesTheMaskAndShowsItAgainWithANewWatch) {
  // Two lanes one above the other; the weightless ball keeps the 14 of the first push.
  Part({Object(1, "AccelerateArea", MapShape::Rectangle, {0.0f, 1.0f}, {2.0f, 0.5f}),
        Object(2, "AccelerateArea", MapShape::Rectangle, {0.0f, 5.0f}, {2.0f, 0.5f})});
  FreeBall({0.0f, 0.4f}, {0.0f, 4.0f});
  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnAccelerate") == 1; }, 60));
  ASSERT_TRUE(effect->PowerMaskShowing);
  const engine::RoutineHandle first = effect->CurrentAutoStopPowerMaskEnumerator;

  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnTouchAcceThing") == 2; }, 60));
  EXPECT_FALSE(effect->PowerMaskShowing);
  EXPECT_EQ(Mask().currentTrigger(), "Hide");
  EXPECT_FALSE(first.IsRunning());

  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnAccelerate") == 2; }, 60));
  EXPECT_TRUE(effect->PowerMaskShowing);
  EXPECT_EQ(Mask().currentTrigger(), "Show");
  EXPECT_NE(effect->CurrentAutoStopPowerMaskEnumerator.id(), first.id());
  EXPECT_TRUE(effect->CurrentAutoStopPowerMaskEnumerator.IsRunning());
  EXPECT_EQ(Count("Sound.PlayAcceSound"), 2);
}

TEST_F(Effects, TheWavesAreLeftBehindAndCleanUp) {
  FreeBall({0.0f, 0.0f}, {0.0f, 14.0f});
  loop->Frame();
  Publish(Events::Ball::OnAccelerate);
  ASSERT_EQ(Waves(), 1);
  loop->RunFrames(60);
  EXPECT_EQ(Waves(), 0);  // its sparks died and it went with them
  EXPECT_NE(effect->FireWave, nullptr);
  EXPECT_FALSE(effect->FireWave->isPlaying());  // the original is only ever copied
}

TEST_F(Effects, FollowsTheBallRaisedByTheSkin) {
  FreeBall({1.0f, 2.0f}, {0.0f, 0.0f});
  loop->Frame();
  EXPECT_EQ(effect->BallRef, &ball());
  EXPECT_EQ(effect->transform().position(), (Vec2{1.0f, 2.0f}));  // no skin yet: no raise

  BallSkin skin;
  skin.ID = "1";
  skin.Name = "Beach";
  skin.BallEffectOffsetY = 0.25f;
  Publish(Events::Ball::InitSkin, static_cast<const BallSkin*>(&skin));
  EXPECT_EQ(effect->PowerStorm->transform().localScale(), (Vec2{BallEffect::StormScale, BallEffect::StormScale}));
  loop->Frame();
  EXPECT_NEAR(effect->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(effect->transform().position().y, 2.25f, 1e-5f);
}

}  // namespace
}  // namespace objectstest
