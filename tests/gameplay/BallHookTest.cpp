// Hooking, swinging and letting go: joint distance, swing direction, the still check, the
// release angle and the slow-motion divider.
#include "BallWorld.h"
#include "CaseName.h"

namespace gameplaytest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Vec2;
using Events = MessageSystemEvents;

// Adds nothing to BallWorld; the separate name gives the plain tests here a suite of their own,
// beside the three parameterised ones.
class BallHook : public BallWorld {};

struct DistanceCase {
  float distance;
  float joint;
};

class HookDistance : public BallWorld, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(HookDistance, JointHoldsTheDistanceButNeverLessThanTheMinimum) {
  Hook({0, -GetParam().distance});
  EXPECT_NEAR(ball().DistanceJoint->distance(), GetParam().joint, 1e-5f);
  EXPECT_EQ(ball().DistanceJoint->connectedBody(), ball().ConnectedNode()->NodeRigidbody);
}

INSTANTIATE_TEST_SUITE_P(Distances, HookDistance,
                         ::testing::Values(DistanceCase{0.5f, 0.75f}, DistanceCase{0.75f, 0.75f},
                                           DistanceCase{0.9f, 0.9f}, DistanceCase{1.4f, 1.4f}),
                         [](const auto& p) { return "at_" + NumberName(p.param.distance); });

TEST_F(BallHook, HookPublishesAndSavesTheGravityScale) {
  Hook({0.9f, 0});
  EXPECT_EQ(Count("Ball.OnFindAndConnectTarget"), 1);
  EXPECT_EQ(Count("Ball.OnSprayLine"), 1);
  EXPECT_EQ(Count("Ball.OnConnectNode"), 1);
  // The throw and the connection must fall in different frames, so a listener gets at least one
  // frame between the two events.
  EXPECT_LT(Last("Ball.OnSprayLine")->frame, Last("Ball.OnConnectNode")->frame);
  EXPECT_EQ(ball().GravityScale, 0.0f);  // the floating test ball's own
  EXPECT_EQ(ball().ConnectedNode()->CurrentConnectBall, &ball());
}

// The expected flag follows the sign of offset.x * velocity.y - offset.y * velocity.x: positive
// gives 1 (anticlockwise), zero or negative gives -1. Below the node moving right, 0 * 0 - (-0.9)
// * 3 = 2.7, so 1.
struct DirectionCase {
  const char* name;
  Vec2 offset;    // of the ball from the node
  Vec2 velocity;  // at the throw
  int flag;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the case name instead of raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.name; }

class SwingDirection : public BallWorld, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(SwingDirection, KeepsTurningTheWayTheBallMoved) {
  const DirectionCase& c = GetParam();
  MakeNode({0, 0});
  MakeBall(c.offset);
  loop->Frame();
  // Set after the settling frame and before the tap, so this is the motion the ball has when the
  // throw picks its swing direction.
  body().SetVelocity(c.velocity);
  Publish(Events::Ball::OnAction);
  loop->Frame();
  ASSERT_TRUE(ball().Connected());
  EXPECT_EQ(ball().RotateFlag, c.flag);
  EXPECT_EQ(ball().BallRotateDir(), c.flag == 1 ? RotateDir::Anticlockwise : RotateDir::Clockwise);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwingDirection,
                         ::testing::Values(DirectionCase{"AtRestTurnsClockwise", {0, -0.9f}, {0, 0}, -1},
                                           DirectionCase{"AtRestBesideTurnsClockwise", {0.9f, 0}, {0, 0}, -1},
                                           DirectionCase{"RightMovingUp", {0.9f, 0}, {0, 2}, 1},
                                           DirectionCase{"RightMovingDown", {0.9f, 0}, {0, -2}, -1},
                                           DirectionCase{"BelowMovingRight", {0, -0.9f}, {3, 0}, 1},
                                           DirectionCase{"BelowMovingLeft", {0, -0.9f}, {-3, 0}, -1},
                                           // Straight at the node: as far from both directions, so clockwise.
                                           DirectionCase{"FallingOntoTheNode", {0, 0.9f}, {0, -2}, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

// Builds its own ball instead of using Hook, because the floating test ball has a gravity scale of
// 0 and could not show that hooking switches gravity off.
TEST_F(BallHook, HookedBallSwingsRoundTheNodeWithoutGravity) {
  engine::Physics2D::SetGravity(engine::Physics2D::kDefaultGravity);
  Node& node = MakeNode({0, 0});
  {
    engine::BuildScope build;
    parts = BallPrefab::Build(SwingTuning::Ball(), {0, -1.0f});  // with its own gravity
  }
  loop->Frame();
  Publish(Events::Ball::FindAndConnectTarget);
  loop->RunFrames(2);
  ASSERT_TRUE(ball().Connected());
  const float start = AngleAround(node);
  float turned = 0.0f;
  float previous = start;
  for (int i = 0; i < 120; ++i) {
    loop->Frame();
    const float now = AngleAround(node);
    float step = now - previous;
    // Keeps the running total continuous where the angle wraps. Going clockwise from -179 to 179
    // reads as +358, which becomes the true step of -2. This holds as long as the ball turns less
    // than 180 degrees in one frame.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    turned += step;
    previous = now;
    // The ball was built 1.0 from the node, above the 0.75 minimum, so the joint has to keep that
    // radius in each frame of the swing.
    EXPECT_NEAR(Vec2::Distance(ball().transform().position(), {0, 0}), 1.0f, 0.02f);
  }
  EXPECT_EQ(body().gravityScale(), 0.0f);
  EXPECT_LT(turned, -180.0f);  // clockwise, and well on its way round
}

TEST_F(BallHook, StillForHalfASecondReversesTheSwing) {
  Node& node = Hook({0, -0.9f});
  node.Force = 0.0f;  // nothing pushes: the ball hangs still
  ASSERT_EQ(ball().RotateFlag, -1);
  const float step = engine::Time::fixedDeltaTime();
  // Starts the count here, so that still time gathered while hooking cannot bring the reversal
  // forward.
  ball().StaticTime = 0.0f;
  loop->RunFrames(29);
  EXPECT_EQ(ball().RotateFlag, -1);
  EXPECT_NEAR(ball().StaticTime, 29 * step, 1e-5f);
  loop->Frame();  // the 30th still step: half a second
  EXPECT_EQ(ball().RotateFlag, 1);
  EXPECT_EQ(ball().StaticTime, 0.0f);
  // The reversal also cleared the count, so turning back takes another full 30 still steps, not
  // just one.
  loop->RunFrames(30);
  EXPECT_EQ(ball().RotateFlag, -1);
}

// The still time is a sum over the whole hook, not one unbroken stretch: 20 still frames, 5 moving
// and 9 still make 29, and the next frame is the 30th that reverses the swing.
TEST_F(BallHook, ShortStopsDuringOneHookAddUp) {
  Node& node = Hook({0, -0.9f});
  node.Force = 0.0f;
  ball().StaticTime = 0.0f;
  loop->RunFrames(20);
  // Moving right below the node is anticlockwise, yet the flag is still -1 afterwards: the
  // direction is chosen at the hook and does not follow later motion.
  body().SetVelocity({1.0f, 0.0f});
  loop->RunFrames(5);  // moving: the count waits
  EXPECT_NEAR(ball().StaticTime, 20 * engine::Time::fixedDeltaTime(), 1e-5f);
  body().SetVelocity({0.0f, 0.0f});
  loop->RunFrames(9);
  EXPECT_EQ(ball().RotateFlag, -1);
  loop->Frame();
  EXPECT_EQ(ball().RotateFlag, 1);
}

TEST_F(BallHook, FreeBallForgetsItsStillTime) {
  Node& node = Hook({0, -0.9f});
  node.Force = 0.0f;
  loop->RunFrames(10);
  // The same event throws from a free ball and lets go from a hooked one, so here it releases. The
  // frame after it gives the free ball a step in which to clear its count.
  Publish(Events::Ball::OnAction);
  loop->Frame();
  EXPECT_EQ(ball().StaticTime, 0.0f);
}

// The angle is in degrees and unsigned, from 0 on the side where the ball rises to 180 on the
// opposite side. The rising side is the node's right for flag 1 and its left for -1. At (-0.9,
// -0.9) with flag -1 the ball is 45 degrees below the left side, giving 45 and not -45.
struct ReleaseCase {
  const char* name;
  int flag;
  Vec2 offset;
  float angle;
};
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }

class ReleaseAngle : public BallWorld, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseAngle, MeasuredFromTheRisingSide) {
  const ReleaseCase& c = GetParam();
  Hook({0, -0.9f});
  // Direction and position are forced after the hook, and no frame runs before the tap, so neither
  // physics nor the still check can alter them before the angle is measured.
  ball().RotateFlag = c.flag;
  ball().transform().SetPosition(c.offset);
  // Emptied so that index 1 below counts from this tap and pins the place of the reel event in the
  // order.
  published.clear();
  Publish(Events::Ball::OnAction);
  EXPECT_FALSE(ball().Connected());
  const Published* release = Last("Ball.OnReleaseConnectedTarget");
  ASSERT_NE(release, nullptr);
  EXPECT_NEAR(std::any_cast<float>(release->payload), c.angle, 1e-3f);
  EXPECT_EQ(published[1].name, "Ball.OnReelLine");
  EXPECT_EQ(line().Status, BallLine::LineStatus::Shrinking);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseAngle,
                         ::testing::Values(ReleaseCase{"AnticlockwiseRight", 1, {0.9f, 0}, 0},
                                           ReleaseCase{"AnticlockwiseLeft", 1, {-0.9f, 0}, 180},
                                           ReleaseCase{"ClockwiseLeft", -1, {-0.9f, 0}, 0},
                                           ReleaseCase{"ClockwiseRight", -1, {0.9f, 0}, 180},
                                           ReleaseCase{"Above", 1, {0, 0.9f}, 90},
                                           ReleaseCase{"BelowLeftClockwise", -1, {-0.9f, -0.9f}, 45}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BallHook, ReleaseKeepsTheVelocityAndGivesGravityBack) {
  Hook({0, -0.9f});
  // Replaces the 0 saved at the hook with a value that can be recognised; otherwise a release that
  // restored nothing would pass too.
  ball().GravityScale = 0.7f;
  loop->RunFrames(10);
  const Vec2 v = body().velocity();
  Publish(Events::Ball::OnAction);
  EXPECT_EQ(body().velocity(), v);
  EXPECT_EQ(body().gravityScale(), 0.7f);
  Publish(Events::Ball::ReleaseConnectedTarget);  // free already: nothing happens
  EXPECT_EQ(Count("Ball.OnReleaseConnectedTarget"), 1);
}

TEST_F(BallHook, FailAndRequestsRelease) {
  Node& node = Hook({0, -0.9f});
  Publish(Events::Game::Fail, PayloadTable{});
  EXPECT_FALSE(ball().Connected());
  // Both ends of the link must be cleared. The throw that follows shows that the ball can hook
  // again after a fail.
  EXPECT_EQ(node.CurrentConnectBall, nullptr);
  Publish(Events::Ball::OnAction);  // free: throws again
  loop->Frame();
  EXPECT_TRUE(ball().Connected());
  Publish(Events::Ball::ReleaseConnectedTarget);
  EXPECT_FALSE(ball().Connected());
}

// With a factor of 1/16 the controller becomes 16, so velocity and its record change on the first
// step and then on each 16th: 0, 16 and 32 within 40 steps.
TEST_F(BallHook, SlowMotionDividerActsOnEvery16thStepOnly) {
  MakeBall({0, 0});
  body().SetGravityScale(1.0f);  // a free ball, falling
  loop->Frame();
  ball().ChangeVelocity(1.0f / 16.0f);
  EXPECT_EQ(ball().FixedUpdateController, 16);
  EXPECT_FLOAT_EQ(body().gravityScale(), 1.0f / 16.0f);
  std::vector<int> changed;
  std::vector<int> recorded;
  // Taken after ChangeVelocity, so the scaling itself does not count as a change in step 0.
  Vec2 before = body().velocity();
  Vec2 record = ball().VelocityBeforePhysicsUpdate;
  for (int step = 0; step < 40; ++step) {
    loop->Frame();  // one fixed step
    if (body().velocity() != before) changed.push_back(step);
    if (ball().VelocityBeforePhysicsUpdate != record) recorded.push_back(step);
    before = body().velocity();
    record = ball().VelocityBeforePhysicsUpdate;
  }
  EXPECT_EQ(changed, (std::vector<int>{0, 16, 32}));
  EXPECT_EQ(recorded, (std::vector<int>{0, 16, 32}));
  // The inverse factor undoes the slow motion: the divider goes from 16 to 1 and the gravity scale
  // from 1/16 to 1.
  ball().ChangeVelocity(16.0f);
  EXPECT_EQ(ball().FixedUpdateController, 1);
  EXPECT_FLOAT_EQ(body().gravityScale(), 1.0f);
}

TEST_F(BallHook, ChangeVelocityScalesTheMotion) {
  MakeBall({0, 0});
  loop->Frame();
  body().SetVelocity({3.2f, -1.6f});
  body().SetAngularVelocity(160.0f);
  ball().ChangeVelocity(0.25f);
  // A quarter is a power of two, so 3.2f * 0.25f is exactly 0.8f and the comparison needs no
  // tolerance.
  EXPECT_EQ(body().velocity(), (Vec2{0.8f, -0.4f}));
  EXPECT_FLOAT_EQ(body().angularVelocity(), 40.0f);
  EXPECT_EQ(ball().FixedUpdateController, 4);
  // The counter starts over with the new divider of 4, so the next step acts at once instead of
  // waiting out an old count.
  EXPECT_EQ(ball().FixedUpdateCounter, 0);
}

}  // namespace
}  // namespace gameplaytest
