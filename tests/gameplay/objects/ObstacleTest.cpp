// Obstacles with real contacts: a strike that smashes and one that bounces, decided by the
// velocity the ball struck with; the slide between the limits; the fall of the blocks below
// the camera on a continue.
#include <algorithm>

#include "ObjectWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/Obstacle.h"

namespace objectstest {
namespace {

// Straight above the start of the balls and stones in the strike tests, which rise along x = 0.
constexpr Vec2 kBlockAt{0.0f, 1.0f};
constexpr Vec2 kBlockSize{2.0f, 0.3f};

// Goes through WithDefaults, so the obstacle is built from an object as a loaded part would hold
// it; settings passed in are kept.
MapPartObject Block(int id, Vec2 at, std::map<std::string, MapPartValue, std::less<>> settings = {}) {
  return WithDefaults(Object(id, "Obstacle", MapShape::Rectangle, at, kBlockSize, std::move(settings)));
}

class Obstacles : public ObjectWorld {
 protected:
  // The part is placed at the origin, so the position given here is the block's world position
  // too.
  Obstacle& OneBlock(Vec2 at = kBlockAt, std::map<std::string, MapPartValue, std::less<>> settings = {}) {
    return Find<Obstacle>(Part({Block(1, at, std::move(settings))}));
  }
  // Looked up at each call and not stored, because SetUp resets the physics layers before every
  // test.
  int FallingLayer() const { return engine::PhysicsLayers::NameToLayer(Obstacle::FallingLayerName); }
  static engine::RigidbodyType2D BodyType(const Obstacle& block) {
    return block.GetComponent<engine::Rigidbody2D>()->bodyType();
  }
};

enum class Outcome {
  Bounces,             // the block stands, the ball is knocked back
  SmashedThrough,      // the block falls, the ball goes on slowed
  SmashedKnockedBack,  // the block falls, the ball is knocked back all the same
};

// The first three values are the state the ball strikes in, the last two what must follow from it.
struct StrikeCase {
  const char* name;
  float speed;  // upwards, as the ball strikes
  bool accelerated;
  bool perfecting;
  Outcome outcome;
  bool stopsRay;
};
void PrintTo(const StrikeCase& c, std::ostream* out) { *out << c.name; }

class Strike : public Obstacles, public ::testing::WithParamInterface<StrikeCase> {};

// Runs up to the frame in which the hit is published and looks at once, so the velocities read are
// those right after the strike, before later frames can change them.
TEST_P(Strike, TheVelocityOfTheStrikeDecides) {
  const StrikeCase& c = GetParam();
  // Both smashing outcomes leave the block in the same state; they differ only in what becomes of
  // the ball.
  const bool smashed = c.outcome != Outcome::Bounces;
  Obstacle& block = OneBlock();
  // The ball has no gravity, so it arrives with exactly the speed of the case; this is what allows
  // exact comparisons below and a case at exactly 5.
  FreeBall({0.0f, 0.3f}, {0.0f, c.speed});
  ball().BeAccelerated = c.accelerated;
  ball().IsPerfecting = c.perfecting;
  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnHitObstacle") > 0; }, 60));

  // The contact has already changed the body's own velocity by now, so the ball has to keep the
  // one it came with.
  EXPECT_EQ(ball().VelocityBeforePhysicsUpdate, (Vec2{0.0f, c.speed}));  // what the strike is judged by
  EXPECT_EQ(block.IsFallen(), smashed);
  EXPECT_EQ(BodyType(block), smashed ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Static);
  // A smashed block also changes its layer, not only its body type.
  EXPECT_EQ(block.gameObject().layer(), smashed ? FallingLayer() : engine::PhysicsLayers::kDefault);
  EXPECT_EQ(Count("Ball.StopFireRay"), c.stopsRay ? 1 : 0);
  if (c.outcome == Outcome::SmashedThrough) {
    EXPECT_EQ(body().velocity(), (Vec2{0.0f, c.speed / Obstacle::SmashSlowdown}));  // on through, slowed
  } else {
    EXPECT_LT(body().velocity().y, 0.0f);  // knocked back
  }
}

// Two rules, tried in order. A boosted ball faster than 5 smashes and goes on, and exactly 5 is
// not enough. Otherwise a perfecting ball smashes at any speed, is knocked back and stops the ray.
// With both flags set, a speed of 10 meets the first rule and the ray goes on, while 4 falls to
// the second and stops it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Strike,
    ::testing::Values(StrikeCase{"BoostedAt10Smashes", 10.0f, true, false, Outcome::SmashedThrough, false},
                      StrikeCase{"BoostedAt4Bounces", 4.0f, true, false, Outcome::Bounces, false},
                      StrikeCase{"BoostedAtExactly5Bounces", 5.0f, true, false, Outcome::Bounces, false},
                      StrikeCase{"FastButNotBoostedBounces", 10.0f, false, false, Outcome::Bounces, false},
                      StrikeCase{"PerfectSmashesAndStopsTheRay", 4.0f, false, true, Outcome::SmashedKnockedBack, true},
                      // The boosted strike is judged first: smashed, and the ray burns on.
                      StrikeCase{"BoostedAndPerfectGoesThrough", 10.0f, true, true, Outcome::SmashedThrough, false},
                      StrikeCase{"BoostedSlowButPerfectStopsTheRay", 4.0f, true, true, Outcome::SmashedKnockedBack,
                                 true}),
    [](const auto& param) { return std::string(param.param.name); });

// Follows a smash for 60 more frames: by then the ball must be above 1.5 and the block below 0.
TEST_F(Obstacles, ASmashedBlockFallsAwayAndLetsTheBallThrough) {
  Obstacle& block = OneBlock();
  FreeBall({0.0f, 0.3f}, {0.0f, 10.0f});
  ball().BeAccelerated = true;
  ASSERT_TRUE(RunUntil([&] { return block.IsFallen(); }, 60));
  loop->RunFrames(60);
  EXPECT_GT(ball().transform().position().y, kBlockAt.y + 0.5f);
  EXPECT_LT(block.transform().position().y, kBlockAt.y - 1.0f);
  // Still one: the ball passing the falling block must not count as another strike.
  EXPECT_EQ(Count("Ball.OnHitObstacle"), 1);
}

// The stone starts where the striking ball does and at a speed that smashes when boosted, but it
// has no Ball component, so neither the event nor the fall may follow.
TEST_F(Obstacles, OnlyTheBallCounts) {
  Obstacle& block = OneBlock();
  GameObject& stone = GameObject::Create("Stone");
  stone.transform().SetPosition({0.0f, 0.3f});
  auto& body = stone.AddComponent<engine::Rigidbody2D>();
  stone.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
  // Without gravity only the contact can turn the stone downwards, so the last check proves that
  // it really reached the block.
  body.SetGravityScale(0.0f);
  body.SetVelocity({0.0f, 10.0f});
  loop->RunFrames(20);
  EXPECT_EQ(Count("Ball.OnHitObstacle"), 0);
  EXPECT_FALSE(block.IsFallen());
  EXPECT_LT(body.velocity().y, 0.0f);  // it bounced all the same
}

struct SlideCase {
  const char* name;
  float velocity;
  float startX;
};
void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.name; }

class Slide : public Obstacles, public ::testing::WithParamInterface<SlideCase> {};

// Runs 240 frames, four seconds, and watches for a change in the sign of the velocity. In the
// frame of that change the block must stand exactly on a limit, so an overshoot has to be cut back
// in the same frame.
TEST_P(Slide, TurnsExactlyAtTheLimits) {
  const SlideCase& c = GetParam();
  Obstacle& block = OneBlock({c.startX, 1.0f}, {{"MoveVelocity", c.velocity}, {"MoveEdge", Vec2{-1.0f, 1.0f}}});
  float lowest = c.startX;
  float highest = c.startX;
  int turns = 0;
  // The velocity last seen; only its sign matters, to tell when the block has turned.
  float direction = c.velocity;
  for (int frame = 0; frame < 240; ++frame) {
    loop->Frame();
    const float x = block.transform().localPosition().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    if ((block.MoveVelocity > 0.0f) != (direction > 0.0f)) {
      ++turns;
      // Exact on purpose: a block that turned after passing the limit, or just short of it, fails.
      EXPECT_TRUE(x == -1.0f || x == 1.0f) << "turned at " << x << " in frame " << frame;
      direction = block.MoveVelocity;
    }
    EXPECT_EQ(block.transform().localPosition().y, 1.0f);
  }
  EXPECT_EQ(lowest, -1.0f);
  EXPECT_EQ(highest, 1.0f);
  EXPECT_GE(turns, 2);
  // A turn changes the sign only; the speed must not wear off over many turns.
  EXPECT_EQ(std::abs(block.MoveVelocity), std::abs(c.velocity));
}

// At 90 a frame's step is 90 / 60 = 1.5, so from 0 the block would land at 1.5 and has to be
// stopped at 1. The gentle case travels 1.5 * 4 = 6 units and turns after 0.5, 2.5 and 4.5 of
// them, enough for the two turns required.
INSTANTIATE_TEST_SUITE_P(Cases, Slide,
                         ::testing::Values(SlideCase{"Gently", 1.5f, 0.5f}, SlideCase{"LeftFirst", -2.0f, 0.0f},
                                           // A frame's step longer than the way to the limit.
                                           SlideCase{"FasterThanAFrame", 90.0f, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Obstacles, AContinueDropsTheBlocksBelowTheCamera) {
  // The camera stands at height 0.
  GameObject& part =
      Part({Block(1, {0.0f, -1.0f}), Block(2, {0.0f, 1.0f}, {{"MoveVelocity", 1.0f}, {"MoveEdge", Vec2{-1, 1}}})});
  // Relies on the components coming in the order in which the objects were given.
  auto blocks = part.GetComponentsInChildren<Obstacle>();
  ASSERT_EQ(blocks.size(), 2u);
  Obstacle& below = *blocks[0];
  Obstacle& above = *blocks[1];
  loop->Frame();
  Publish(Events::Game::MakeBottomObstaclesFall);
  // Checked without a frame in between: the blocks are dropped while the event is being published.
  EXPECT_TRUE(below.IsFallen());
  EXPECT_FALSE(above.IsFallen());
  loop->RunFrames(30);
  EXPECT_LT(below.transform().position().y, -1.5f);
  // The block that stays goes on sliding sideways, so only its height is compared, and exactly.
  EXPECT_EQ(above.transform().position().y, 1.0f);
  EXPECT_EQ(BodyType(above), engine::RigidbodyType2D::Static);
}

// The fall must not end the slide. Ten frames carry the block about 1.5 / 6 = 0.25 to the right
// and thirty more add 0.75, which ends at the limit of 1. A longer run would make it turn, and the
// expected sum would no longer hold.
TEST_F(Obstacles, AFallenSlidingBlockKeepsSlidingAsItDrops) {
  Obstacle& block = OneBlock({0.0f, -1.0f}, {{"MoveVelocity", 1.5f}, {"MoveEdge", Vec2{-1, 1}}});
  loop->RunFrames(10);
  const float x = block.transform().position().x;
  Publish(Events::Game::MakeBottomObstaclesFall);
  loop->RunFrames(30);
  EXPECT_NEAR(block.transform().position().x, x + 1.5f * 0.5f, 0.05f) << "half a second more of its run";
  EXPECT_LT(block.transform().position().y, -1.5f);
}

}  // namespace
}  // namespace objectstest
