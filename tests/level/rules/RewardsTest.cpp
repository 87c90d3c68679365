// Rating releases: perfect, praise, streaks and the boost, on the compact scene.
#include "CaseName.h"
#include "RulesWorld.h"

namespace rulestest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

// Base for the rating cases. The scene is already built when a test body starts, so a case that
// needs another level has to use RulesWorld directly.
class Rewards : public RulesWorld {
 protected:
  // A level-mode level from 6 on: perfect releases count, the sector is 16 degrees wide.
  void SetUp() override {
    RulesWorld::SetUp();
    GameSceneConfig::Instance().LevelIndex = 6;
    Build({0.0f, 1.0f});
  }
  void Release(float angle) { Publish(Events::Ball::OnReleaseConnectedTarget, angle); }
  // Returns an empty string when no text was shown, which is how a RatingCase says that it expects
  // none.
  std::string LastText() const { return Texts().empty() ? std::string() : Texts().back(); }
};

// The limits differ in kind. Perfect needs an angle below 16, so 16.0 is only "good"; "good" still
// includes 45.0, and 45.1 is "not_bad"; from 90 on there is no text.
struct RatingCase {
  float angle;
  bool perfect;
  const char* text;  // empty: none
};

class Rating : public Rewards, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(Rating, OfOneRelease) {
  const RatingCase& c = GetParam();
  // The rows are chosen around a sector of 16 degrees, so with another angle the case stops here.
  ASSERT_FLOAT_EQ(GlobalConfig::PerfectAngle, 16.0f);
  Release(c.angle);
  EXPECT_EQ(LastPayload<bool>("Sound.PlayThrowOutSound"), c.perfect);
  EXPECT_EQ(Count("BallEffect.StartFireRay"), c.perfect ? 1 : 0);
  EXPECT_EQ(ball().IsPerfecting, c.perfect);
  EXPECT_EQ(LastText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Angles, Rating,
                         ::testing::Values(RatingCase{15.9f, true, "perfect !!!"}, RatingCase{16.0f, false, "good"},
                                           RatingCase{45.0f, false, "good"}, RatingCase{45.1f, false, "not_bad"},
                                           RatingCase{90.0f, false, ""}, RatingCase{170.0f, false, ""}),
                         [](const auto& p) { return "angle_" + NumberName(p.param.angle); });

// The count shows from the second perfect release on. The release at 30 degrees breaks the streak,
// so the next perfect one starts again without a number.
TEST_F(Rewards, StreakCountsAndAGoodReleaseBreaksIt) {
  Release(5.0f);
  Release(5.0f);
  Release(5.0f);
  Release(30.0f);
  Release(5.0f);
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"perfect !!!", "perfect x2 !!!", "perfect x3 !!!", "good", "perfect !!!"}));
  // One event for each of the four perfect releases, none for the good one.
  EXPECT_EQ(Count("Analytics.CommonEvent"), 4);
}

// An angle of 1 degree would be perfect anywhere else, but with the ball 0.1 below the edge it is
// only praised as "good".
TEST_F(Rewards, NoPerfectBelowTheBottomEdge) {
  PutBall({0.0f, BottomY() - 0.1f});
  Release(1.0f);
  EXPECT_EQ(Count("BallEffect.StartFireRay"), 0);
  EXPECT_EQ(LastText(), "good");
}

TEST_F(Rewards, NoPerfectWhileAnAcceleratorPrepares) {
  ball().PreparingAcce = true;
  Release(1.0f);
  EXPECT_EQ(Count("BallEffect.StartFireRay"), 0);
  EXPECT_EQ(rewards->PerfectCount, 0);
}

// The boost turns the speed upward and scales it: 8 sideways becomes 0 sideways and 8 * 1.5 = 12
// up. When its second is over the stored speed goes back to -1, which stands for no boost.
TEST_F(Rewards, BoostRisesAtOneAndAHalfTimesTheSpeedForOneSecond) {
  PutBall({0.0f, 1.0f}, {8.0f, 0.0f});
  Release(2.0f);
  Frames(2);
  EXPECT_NEAR(ball().BallRigidbody->velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(ball().BallRigidbody->velocity().y, 12.0f, 1e-3f);
  Seconds(1.05f);
  EXPECT_FALSE(ball().IsPerfecting);
  EXPECT_FLOAT_EQ(rewards->PersistBallUpSpeed, -1.0f);
  EXPECT_EQ(Count("BallEffect.StopFireRay"), 1);
}

// Hooking a target ends the boost at once, without waiting for the second to pass.
TEST_F(Rewards, BoostStopsWhenTheBallThrowsItsLine) {
  PutBall({0.0f, 1.0f}, {8.0f, 0.0f});
  Release(2.0f);
  Publish(Events::Ball::OnFindAndConnectTarget);
  EXPECT_FALSE(ball().IsPerfecting);
  EXPECT_EQ(Count("BallEffect.StopFireRay"), 1);
}

// The usual rule would turn a speed of 1 into 1.5; after PreparePerfectTap the boost is a fixed
// 20.
TEST_F(Rewards, PerfectTapLevelBoostsAtTwentyWhateverTheSpeed) {
  Publish(Events::Game::PreparePerfectTap);
  PutBall({0.0f, 1.0f}, {1.0f, 0.0f});
  Release(2.0f);
  Frames(1);
  EXPECT_NEAR(ball().BallRigidbody->velocity().y, 20.0f, 1e-3f);
}

TEST_F(RulesWorld, NoPerfectOnLevelOneAndTheStreakStays) {
  GameSceneConfig::Instance().LevelIndex = 1;
  Build({0.0f, 1.0f});
  // Starting from 2 shows both halves of the rule: the release neither adds to the streak nor
  // clears it, though a "good" release breaks it at level 6.
  rewards->PerfectCount = 2;
  Publish(Events::Ball::OnReleaseConnectedTarget, 1.0f);
  EXPECT_EQ(Count("BallEffect.StartFireRay"), 0);
  EXPECT_EQ(rewards->PerfectCount, 2);
  EXPECT_EQ(Texts(), std::vector<std::string>{"good"});
}

}  // namespace
}  // namespace rulestest
