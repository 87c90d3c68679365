// Boost lanes, booster orbs and slow lanes with real trigger contacts: the catch, the push
// 0.4 s later, what a ball in its perfect rise or on a hook gets, and the slow lane's halving.
#include "ObjectWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/AccelerateArea.h"
#include "gameplay/AccelerateBall.h"
#include "gameplay/DecelerateArea.h"

namespace objectstest {
namespace {

// Most balls here start at y 0.3 and rise at 4 units a second, so they would reach this height
// after 0.175 s, about 11 frames.
constexpr Vec2 kCatchAt{0.0f, 1.0f};

MapPartObject Lane(int id, Vec2 at, Vec2 size = {2.0f, 0.6f}) {
  return Object(id, "AccelerateArea", MapShape::Rectangle, at, size);
}
MapPartObject Orb(int id, Vec2 at) { return Object(id, "AccelerateBall", MapShape::Ellipse, at, {0.5f, 0.5f}); }

class SpeedAreas : public ObjectWorld {
 protected:
  // Gives the first event of that name. A name that was not published gives published.size(),
  // which sorts after every recorded event, so an order check means something only once both
  // events are known to be there.
  std::size_t IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < published.size(); ++i) {
      if (published[i].name == name) return i;
    }
    return published.size();
  }
};

TEST_F(SpeedAreas, ALaneHoldsTheBallThenFiresItStraightUp) {
  Part({Lane(1, kCatchAt)});
  // The velocity has a sideways part so that both the direction of the slow drift and its loss at
  // the push can be checked.
  FreeBall({0.3f, 0.3f}, {1.0f, 4.0f});
  // The spin is there to be removed: the push must leave both angular velocity and rotation at
  // zero.
  body().SetAngularVelocity(200.0f);
  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnTouchAcceThing") > 0; }, 60));
  const std::int64_t caught = engine::Time::frameCount();
  EXPECT_TRUE(ball().PreparingAcce);
  // The speed of the approach is dropped and only its direction kept: {1, 4} has length 4.123, so
  // the drift is about {0.728, 2.910}.
  const Vec2 drift = Vec2{1.0f, 4.0f}.Normalized() * 3.0f;  // along its way, slowly
  EXPECT_NEAR(body().velocity().x, drift.x, 1e-5f);
  EXPECT_NEAR(body().velocity().y, drift.y, 1e-5f);
  EXPECT_FALSE(ball().BeAccelerated);

  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnAccelerate") > 0; }, 60));
  // 0.4 s x 60 = 24 frames, with one frame allowed either way for where the catch and the push
  // fall within their frames.
  EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - caught), 24.0, 1.0);  // 0.4 s at 60 Hz
  // The push replaces the velocity outright and adds nothing to it, so no trace of the sideways
  // drift may remain.
  EXPECT_EQ(body().velocity(), (Vec2{0.0f, AccelerateArea::MaxSpeed}));
  EXPECT_EQ(body().angularVelocity(), 0.0f);
  EXPECT_EQ(ball().transform().rotation(), 0.0f);
  EXPECT_TRUE(ball().BeAccelerated);
  EXPECT_FALSE(ball().PreparingAcce);
  EXPECT_EQ(Count("Ball.OnTouchAcceThing"), 1);
  EXPECT_EQ(Count("Ball.OnAccelerate"), 1);
}

// A ball at rest has no direction to drift in. The zero vector must come through the catch as
// exactly zero, without a division by its length spoiling it, and the push must still follow.
TEST_F(SpeedAreas, ABallAtRestInALaneStaysAtRestUntilThePush) {
  Part({Lane(1, kCatchAt)});
  FreeBall(kCatchAt, {0.0f, 0.0f});
  ASSERT_TRUE(RunUntil([&] { return ball().PreparingAcce; }, 10));
  EXPECT_EQ(body().velocity(), (Vec2{0.0f, 0.0f}));
  ASSERT_TRUE(RunUntil([&] { return ball().BeAccelerated; }, 60));
  EXPECT_EQ(body().velocity(), (Vec2{0.0f, 14.0f}));
}

enum class Catcher { Lane, Orb };
struct CatchCase {
  const char* name;
  Catcher catcher;
  bool perfecting;
  bool pushed;
};
void PrintTo(const CatchCase& c, std::ostream* out) { *out << c.name; }

class Catch : public SpeedAreas, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Catch, APerfectBallIsNeverPushed) {
  const CatchCase& c = GetParam();
  GameObject& part = Part({c.catcher == Catcher::Lane ? Lane(1, kCatchAt) : Orb(1, kCatchAt)});
  FreeBall({0.0f, 0.3f}, {0.0f, 4.0f});
  // Set before the first frame, so it already holds when the ball touches the catcher.
  ball().IsPerfecting = c.perfecting;
  // Long enough for everything to finish: about 11 frames to the catcher, then 24 until the push,
  // or 30 for the orb to shrink.
  loop->RunFrames(60);
  EXPECT_EQ(Count("Ball.OnTouchAcceThing"), c.pushed ? 1 : 0);
  EXPECT_EQ(Count("Ball.OnAccelerate"), c.pushed ? 1 : 0);
  EXPECT_EQ(ball().BeAccelerated, c.pushed);
  // False in every case, for two reasons: a pushed ball has finished preparing, and a perfect one
  // never began.
  EXPECT_FALSE(ball().PreparingAcce);
  // A perfect ball must keep exactly its 4 units a second, so being slowed by the touch would fail
  // here as well as being pushed.
  EXPECT_EQ(body().velocity(), (Vec2{0.0f, c.pushed ? 14.0f : 4.0f}));
  if (c.catcher == Catcher::Orb) {
    // Used up by the touch either way: its trigger off, shrunk away in 0.5 s.
    AccelerateBall& orb = Find<AccelerateBall>(part);
    EXPECT_TRUE(orb.IsUsed());
    EXPECT_FALSE(orb.ColliderRef->enabled());
    EXPECT_NEAR(orb.transform().localScale().x, 0.0f, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Catch,
                         ::testing::Values(CatchCase{"LaneFreeBall", Catcher::Lane, false, true},
                                           CatchCase{"LanePerfectBall", Catcher::Lane, true, false},
                                           CatchCase{"OrbFreeBall", Catcher::Orb, false, true},
                                           CatchCase{"OrbPerfectBall", Catcher::Orb, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SpeedAreas, AnOrbWorksOnce) {
  Part({Orb(1, kCatchAt)});
  FreeBall({0.0f, 0.3f}, {0.0f, 4.0f});
  ASSERT_TRUE(RunUntil([&] { return ball().BeAccelerated; }, 60));
  // Back down through where it stood.
  ball().transform().SetPosition({0.0f, 0.3f});
  // Takes away the speed of the push, so a second catch or push would show as a change from 4.
  body().SetVelocity({0.0f, 4.0f});
  loop->RunFrames(60);
  EXPECT_EQ(Count("Ball.OnTouchAcceThing"), 1);
  EXPECT_EQ(body().velocity(), (Vec2{0.0f, 4.0f}));
}

// A level started again on the spot finds a used orb in its place, working once more.
TEST_F(SpeedAreas, AnOrbComesBackWhenTheLevelStartsAgain) {
  GameObject& part = Part({Orb(1, kCatchAt)});
  // The reference is kept across the restart: the same orb is expected to be restored in place,
  // not replaced by a new one.
  AccelerateBall& orb = Find<AccelerateBall>(part);
  const Vec2 scale = orb.transform().localScale();
  FreeBall({0.0f, 0.3f}, {0.0f, 4.0f});
  ASSERT_TRUE(RunUntil([&] { return ball().BeAccelerated; }, 60));
  // Lets the 0.5 s shrink run out first, so the scale compared after the reset has really been
  // restored from nothing.
  loop->RunFrames(60);
  ASSERT_TRUE(orb.IsUsed());
  EventManager::instance().notify(MessageSystemEvents::Game::ResetCamera);
  // Checked with no frame in between, so the orb has to restore itself inside the notify call.
  EXPECT_FALSE(orb.IsUsed());
  EXPECT_EQ(orb.transform().localScale(), scale);
  // Cleared by hand because the wait below is for this flag; left over from the first push, it
  // would end the wait at once.
  ball().BeAccelerated = false;
  FreeBall({0.0f, 0.3f}, {0.0f, 4.0f});
  ASSERT_TRUE(RunUntil([&] { return ball().BeAccelerated; }, 60));
  EXPECT_EQ(Count("Ball.OnTouchAcceThing"), 2);
}

TEST_F(SpeedAreas, AnOrbTakesTheBallOffItsHook) {
  Hook({0.0f, -0.9f});
  loop->Frame();
  // Placed on the ball itself, so the contact comes from the orb appearing there and does not
  // depend on how the ball swings.
  Part({Orb(1, ball().transform().position())});
  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnTouchAcceThing") > 0; }, 10));
  EXPECT_FALSE(ball().Connected());
  EXPECT_EQ(Count("Ball.ReleaseConnectedTarget"), 1);
  EXPECT_EQ(Count("Ball.OnReleaseConnectedTarget"), 1);
  // Marked as preparing before the release, so the release cannot rate as perfect.
  EXPECT_LT(IndexOf("Ball.ReleaseConnectedTarget"), IndexOf("Ball.OnTouchAcceThing"));
  ASSERT_TRUE(RunUntil([&] { return ball().BeAccelerated; }, 60));
  EXPECT_EQ(body().velocity(), (Vec2{0.0f, 14.0f}));
}

TEST_F(SpeedAreas, ALaneLeavesAHookedBallAlone) {
  Hook({0.0f, -0.9f});
  loop->Frame();
  Part({Lane(1, ball().transform().position(), {1.0f, 1.0f})});
  // Longer than the 24 frames between catch and push, so even a late push would have shown up.
  loop->RunFrames(40);
  EXPECT_TRUE(ball().Connected());
  EXPECT_EQ(Count("Ball.OnTouchAcceThing"), 0);
  EXPECT_FALSE(ball().PreparingAcce);
}

struct SlowCase {
  const char* name;
  Vec2 start;
  Vec2 velocity;
  bool slowed;
};
void PrintTo(const SlowCase& c, std::ostream* out) { *out << c.name; }

class SlowLane : public SpeedAreas, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowLane, HalvesOnlyARisingBall) {
  const SlowCase& c = GetParam();
  Part({Object(1, "DecelerateArea", MapShape::Rectangle, {0.0f, 0.0f}, {4.0f, 0.5f})});
  FreeBall(c.start, c.velocity);
  loop->RunFrames(30);
  // The whole velocity is scaled, not just its upward part, so a ball rising at a slant keeps its
  // direction.
  const Vec2 expected = c.slowed ? c.velocity * DecelerateArea::SpeedFactor : c.velocity;
  EXPECT_NEAR(body().velocity().x, expected.x, 1e-5f);
  EXPECT_NEAR(body().velocity().y, expected.y, 1e-5f);
  EXPECT_EQ(Count("Ball.OnDecelerate"), c.slowed ? 1 : 0);
}

// Rising means an upward velocity above zero. The level ball starts at x -2.4, outside the lane's
// edge at -2, and is at -0.4 after 30 frames, so it does enter the lane and still keeps its speed.
INSTANTIATE_TEST_SUITE_P(Cases, SlowLane,
                         ::testing::Values(SlowCase{"Rising", {0.0f, -0.6f}, {0.0f, 6.0f}, true},
                                           SlowCase{"RisingSideways", {-0.6f, -0.6f}, {3.0f, 4.0f}, true},
                                           SlowCase{"FallingKeepsItsSpeed", {0.0f, 0.6f}, {0.0f, -6.0f}, false},
                                           SlowCase{"LevelKeepsItsSpeed", {-2.4f, 0.0f}, {4.0f, 0.0f}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace objectstest
