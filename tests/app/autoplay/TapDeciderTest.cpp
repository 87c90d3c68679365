#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/cli/autoplay/FlightPredictor.h"
#include "app/cli/autoplay/NodeFinder.h"
#include "app/cli/autoplay/TapDecider.h"

namespace {

using engine::Vec2;
using Choice = TapDecider::Choice;

// A view 5 wide and 10 high round the origin, the playground's gravity, a reach of 1.5.
BotView Free(Vec2 ball, Vec2 velocity, std::vector<Vec2> nodes) {
  BotView view;
  view.ball = ball;
  view.velocity = velocity;
  view.gravity = {0.0f, -9.81f * 0.8f};
  view.reach = 1.5f;
  view.view = {{-2.5f, -5.0f}, {2.5f, 5.0f}};
  view.nodes = std::move(nodes);
  return view;
}

// The middle of the frames within which a tap decided now takes effect.
float MiddleOfLanding(const BotSkill& skill) {
  const TapDecider::Landing landing = TapDecider::LandingOf(skill);
  return static_cast<float>((landing.first + landing.last) / 2) / 60.0f;
}

// Hanging 0.9 from a node at the origin, swinging anticlockwise at `speed`, placed so that
// in the middle of the bot's landing spread the ball is `degreesAtRelease` round from the
// rising side.
BotView Hooked(float degreesAtRelease, float speed, std::vector<Vec2> nodes) {
  const BotSkill skill;
  const float radius = 0.9f;
  const float omega = speed / radius;
  const float angle = degreesAtRelease * 3.14159265f / 180.0f - omega * MiddleOfLanding(skill);
  const Vec2 radial{std::cos(angle), std::sin(angle)};
  BotView view = Free(radial * radius, Vec2{-radial.y, radial.x} * speed, std::move(nodes));
  view.hooked = true;
  view.hookedNode = {0.0f, 0.0f};
  view.nodes.push_back({0.0f, 0.0f});
  return view;
}

struct Case {
  std::string name;
  BotView view;
  Choice expected;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  cases.push_back(
      {"free and falling, a node above in reach: throw", Free({0, 0}, {0, -1}, {{0.3f, 0.8f}}), Choice::Throw});
  cases.push_back(
      {"free and rising, a node above in reach: throw", Free({0, 0}, {0, 2}, {{0.3f, 1.2f}}), Choice::Throw});
  cases.push_back({"free, only a node below: no throw", Free({0, 0}, {0, 0}, {{0.5f, -0.8f}}), Choice::Wait});
  cases.push_back({"free, the node above out of reach: no throw", Free({0, 0}, {0, 0}, {{0.0f, 3.0f}}), Choice::Wait});
  cases.push_back({"free, a nearer node below hides the one above: no throw",
                   Free({0, 0}, {0, 0}, {{0.0f, 1.2f}, {0.2f, -0.6f}}), Choice::Wait});
  {
    BotView view = Free({0, 0}, {0, 2}, {{0.3f, 0.8f}});
    view.hasLastReleased = true;
    view.lastReleasedNode = {0.3f, 0.8f};
    cases.push_back({"free and rising past the node just left: no throw", view, Choice::Wait});
    view.velocity = {0, -1};
    cases.push_back({"free and falling back to the node just left: throw", view, Choice::Throw});
  }
  cases.push_back({"free and falling onto a node below: wait until the tap would land with it above",
                   Free({0, -3.6f}, {0, -1}, {{0.5f, -4.6f}}), Choice::Wait});
  cases.push_back({"free and falling past a node that will be above when the tap lands: throw",
                   Free({0, -4.4f}, {0, -1}, {{0.5f, -4.6f}}), Choice::Throw});
  cases.push_back(
      {"free, a node below the view is never thrown at", Free({0, -4.6f}, {0, -1}, {{0.3f, -5.3f}}), Choice::Wait});
  {
    BotView view = Free({0, 0}, {0, -1}, {{0.3f, 0.8f}});
    view.lineBusy = true;
    cases.push_back({"a throw still on its way: no second tap", view, Choice::Wait});
  }
  {
    // A fast swing turns 35 degrees either way within the hand's spread: no moment is sure,
    // so the bot holds on until its patience runs out, then takes the best of the turn.
    BotView view = Hooked(0.0f, 6.0f, {{0.9f, 2.2f}});
    cases.push_back({"hooked, rising beside the node with a node above, fast: not sure, wait", view, Choice::Wait});
    view.hookedSeconds = BotSkill{}.patienceSeconds + 0.1f;
    cases.push_back({"the same after a while: release", view, Choice::Release});
  }
  cases.push_back({"hooked, heading down the far side: wait", Hooked(-100.0f, 6.0f, {{0.9f, 2.2f}}), Choice::Wait});
  cases.push_back({"hooked, rising beside the node but nothing higher in view: wait",
                   Hooked(0.0f, 6.0f, {{0.5f, -2.0f}}), Choice::Wait});
  {
    BotView view = Hooked(0.0f, 6.0f, {{0.5f, -2.0f}});
    view.hookedSeconds = BotSkill{}.patienceSeconds + 0.1f;
    cases.push_back({"hooked a while with nothing higher, beside the node: release upwards", view, Choice::Release});
    cases.push_back({"hooked a while with nothing higher, over the top: wait",
                     [&] {
                       BotView over = Hooked(60.0f, 6.0f, {{0.5f, -2.0f}});
                       over.hookedSeconds = view.hookedSeconds;
                       return over;
                     }(),
                     Choice::Wait});
  }
  cases.push_back(
      {"hooked, too slow for the flight to get there: wait", Hooked(0.0f, 2.0f, {{0.9f, 2.2f}}), Choice::Wait});
  {
    BotView view = Hooked(0.0f, 2.0f, {{0.9f, 2.2f}});
    view.hookedSeconds = BotSkill{}.stuckSeconds + 0.1f;
    cases.push_back({"hooked for long, nothing reachable, beside the node: let go upwards", view, Choice::Release});
    BotView over = Hooked(60.0f, 2.0f, {{0.9f, 2.2f}});
    over.hookedSeconds = view.hookedSeconds;
    cases.push_back({"hooked for long, nothing reachable, over the top: wait", over, Choice::Wait});
  }
  {
    BotView view = Hooked(0.0f, 6.0f, {{0.9f, 2.2f}});
    view.velocity = {0, 0};
    cases.push_back({"hooked and standing still: wait", view, Choice::Wait});
    view.hookedSeconds = BotSkill{}.giveUpSeconds + 0.1f;
    cases.push_back({"hooked and standing still past giving up: let go", view, Choice::Release});
  }
  {
    // A swing that never comes within the perfect aim of the rising side (it turns at 30
    // degrees short of it): past giving up, the let-go nearest that side is taken.
    BotView view = Hooked(30.0f, 2.0f, {{0.9f, 2.2f}});
    view.hookedSeconds = BotSkill{}.stuckSeconds + 0.1f;
    cases.push_back({"hooked for long, short of the rising side: wait", view, Choice::Wait});
    view.hookedSeconds = BotSkill{}.giveUpSeconds + 0.1f;
    cases.push_back({"hooked past giving up, nearest the rising side this turn: let go", view, Choice::Release});
  }
  return cases;
}

TEST(TapDeciderTest, ChoosesLikeAPlayerWould) {
  const BotSkill skill;
  for (const Case& c : Cases()) {
    EXPECT_EQ(TapDecider::Decide(c.view, skill), c.expected) << c.name;
  }
}

TEST(TapDeciderTest, WaitsForTheWindowClosestToTheRisingSide) {
  // A node up and to the right can be reached from several points of the turn; at 40 degrees
  // past the rising side a later or earlier release lies closer to it, so the bot holds on
  // even when its patience has run out.
  const BotSkill skill;
  const std::vector<Vec2> above{{0.9f, 2.2f}};
  BotView late = Hooked(40.0f, 6.0f, above);
  BotView near = Hooked(2.0f, 6.0f, above);
  late.hookedSeconds = near.hookedSeconds = skill.patienceSeconds + 0.1f;
  EXPECT_EQ(TapDecider::Decide(late, skill), Choice::Wait);
  EXPECT_EQ(TapDecider::Decide(near, skill), Choice::Release);
}

TEST(TapDeciderTest, PatienceRunsOutSoonerOnAnUnstableNode) {
  BotSkill skill;
  skill.sureShare = 1.01f;  // no moment is ever sure: only patience lets go
  BotView view = Hooked(0.0f, 6.0f, {{0.9f, 2.2f}});
  ASSERT_GE(TapDecider::ReleaseChance(
                view, skill, FlightPredictor::Swing({0, 0}, {view.ball, view.velocity}, MiddleOfLanding(skill))),
            skill.hopefulShare);
  struct PatienceCase {
    bool unstable;
    float seconds;
    Choice expected;
  };
  const std::vector<PatienceCase> cases{
      {false, 0.1f, Choice::Wait},
      {false, skill.unstablePatienceSeconds + 0.1f, Choice::Wait},
      {false, skill.patienceSeconds + 0.1f, Choice::Release},
      {true, 0.1f, Choice::Wait},
      {true, skill.unstablePatienceSeconds + 0.1f, Choice::Release},
  };
  for (const PatienceCase& c : cases) {
    view.hookedNodeUnstable = c.unstable;
    view.hookedSeconds = c.seconds;
    EXPECT_EQ(TapDecider::Decide(view, skill), c.expected) << (c.unstable ? "unstable " : "common ") << c.seconds;
  }
}

TEST(TapDeciderTest, ReleaseAngleIsMeasuredFromTheRisingSide) {
  struct AngleCase {
    Vec2 ball;
    Vec2 velocity;
    float degrees;
  };
  const std::vector<AngleCase> cases{
      {{1, 0}, {0, 1}, 0.0f},      // anticlockwise, beside the node on the right
      {{-1, 0}, {0, -1}, 180.0f},  // anticlockwise, on the far side
      {{-1, 0}, {0, 1}, 0.0f},     // clockwise rises on the left
      {{0, 1}, {-1, 0}, 90.0f},    // over the top
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(TapDecider::ReleaseAngle({0, 0}, {c.ball, c.velocity}), c.degrees, 0.01f)
        << c.ball.x << "," << c.ball.y;
  }
}

TEST(FlightPredictorTest, SwingKeepsRadiusAndSpeedAndTurnsTheRightWay) {
  const FlightPredictor::State now{{0.9f, 0.0f}, {0.0f, 3.0f}};
  const auto later = FlightPredictor::Swing({0, 0}, now, 0.1f);
  EXPECT_NEAR(later.position.Length(), 0.9f, 1e-4f);
  EXPECT_NEAR(later.velocity.Length(), 3.0f, 1e-3f);
  EXPECT_GT(later.position.y, 0.0f);  // anticlockwise: up from the right side
  EXPECT_NEAR(engine::Vec2::Dot(later.position, later.velocity), 0.0f, 1e-3f);
}

TEST(TapDeciderTest, LandingSpreadCoversTheReactionAndTheJitter) {
  BotSkill skill;
  // 150 to 300 ms is 9 to 18 frames, 2 of jitter on top, and the tap acts one step later.
  EXPECT_EQ(TapDecider::LandingOf(skill).first, 10);
  EXPECT_EQ(TapDecider::LandingOf(skill).last, 21);
  skill.jitterFrames = 0;
  skill.maxReactionSeconds = 0.1f;  // shorter than the shortest: no spread at all
  EXPECT_EQ(TapDecider::LandingOf(skill).last, TapDecider::LandingOf(skill).first);
}

TEST(TapDeciderTest, APerfectReleaseIsForeseenAsAStraightRise) {
  // Level with the node on the rising side, a node straight above the release point is
  // reached only by the boost; with no perfect sector the flight curves away under it.
  const std::vector<Vec2> above{{0.9f, 2.6f}};
  BotView view = Hooked(0.0f, 4.0f, above);
  const FlightPredictor::State release{{0.9f, 0.0f}, {0.0f, 4.0f}};
  view.perfectAngle = 16.0f;
  const float boosted = TapDecider::ReleaseChance(view, BotSkill{}, release);
  view.perfectAngle = 0.0f;
  const float plain = TapDecider::ReleaseChance(view, BotSkill{}, release);
  EXPECT_GT(boosted, 0.0f);
  EXPECT_NE(boosted, plain);
  const auto rise = FlightPredictor::Boosted(release, {0, -7.848f}, 0.5f);
  EXPECT_NEAR(rise.position.x, 0.9f, 1e-5f);
  EXPECT_NEAR(rise.position.y, 3.0f, 1e-4f);  // 1.5 x 4 for half a second
  EXPECT_NEAR(rise.velocity.y, 6.0f, 1e-4f);
}

TEST(FlightPredictorTest, BallisticPeaksWhereTheFormulaSays) {
  const FlightPredictor::State start{{0, 0}, {1, 6}};
  const engine::Vec2 g{0, -8};
  const auto apex = FlightPredictor::Ballistic(start, g, 6.0f / 8.0f);
  EXPECT_NEAR(apex.position.y, 36.0f / 16.0f, 1e-4f);
  EXPECT_NEAR(apex.position.x, 0.75f, 1e-4f);
  EXPECT_NEAR(apex.velocity.y, 0.0f, 1e-5f);
}

TEST(FlightPredictorTest, NearestNodeSkipsTheOnesBelowTheViewAndKeepsTheFirstOfATie) {
  const std::vector<Vec2> nodes{{0, -6}, {1, 0}, {-1, 0}, {0, 3}};
  EXPECT_EQ(FlightPredictor::NearestNode(nodes, {0, -5.5f}, -5.0f), 1);
  EXPECT_EQ(FlightPredictor::NearestNode(nodes, {0, -5.5f}, -7.0f), 0);
  EXPECT_EQ(FlightPredictor::NearestNode({}, {0, 0}, -5.0f), -1);
}

}  // namespace

namespace {

// The quick rejections must never change an answer: against the plain distances, for turned
// boxes, squashed ones and discs, at points near their edges.
TEST(BotLiftTest, TouchesAsThePlainDistancesSay) {
  const auto plain = [](const BotLift& lift, Vec2 at, float margin) {
    const Vec2 d = at - lift.centre;
    if (lift.radius > 0.0f) return d.Length() <= lift.radius + margin;
    const auto outside = [&](Vec2 half) {
      const float length = half.Length();
      return length < 1e-6f ? std::abs(Vec2::Dot(d, half)) : std::abs(Vec2::Dot(d, half)) / length - length;
    };
    const float ox = std::max(0.0f, outside(lift.halfX));
    const float oy = std::max(0.0f, outside(lift.halfY));
    return ox * ox + oy * oy <= margin * margin;
  };
  std::mt19937 random(3);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  int touching = 0;
  for (int round = 0; round < 300; ++round) {
    BotLift lift;
    lift.centre = {unit(random), unit(random)};
    const float turn = unit(random) * 3.14159265f;
    const float skew = round % 3 == 0 ? unit(random) * 0.5f : 0.0f;  // not at right angles
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 across{-std::sin(turn + skew), std::cos(turn + skew)};
    lift.halfX = along * (0.05f + std::abs(unit(random)) * 2.0f);
    lift.halfY = across * (round % 7 == 0 ? 1e-7f : 0.05f + std::abs(unit(random)) * 0.5f);
    lift.radius = round % 4 == 0 ? 0.1f + std::abs(unit(random)) : 0.0f;
    for (int q = 0; q < 200; ++q) {
      const Vec2 at = lift.centre + Vec2{unit(random), unit(random)} * 3.0f;
      const bool expected = plain(lift, at, 0.2f);
      touching += expected ? 1 : 0;
      ASSERT_EQ(lift.Touches(at, 0.2f), expected) << "round " << round << " point " << q;
    }
  }
  EXPECT_GT(touching, 1000);
}

TEST(BotLiftTest, TouchesByShapeAndMargin) {
  BotLift lane;  // 2 wide, 0.6 thick, at (0, 2)
  lane.centre = {0.0f, 2.0f};
  lane.halfX = {1.0f, 0.0f};
  lane.halfY = {0.0f, 0.3f};
  BotLift turned = lane;  // the same lane turned a quarter: 0.6 wide, 2 high
  turned.halfX = {0.0f, 1.0f};
  turned.halfY = {-0.3f, 0.0f};
  BotLift orb;
  orb.centre = {0.0f, 2.0f};
  orb.radius = 0.25f;
  struct Probe {
    const BotLift* lift;
    Vec2 at;
    float margin;
    bool touches;
  };
  const Probe probes[] = {
      {&lane, {0.9f, 2.2f}, 0.0f, true},    {&lane, {1.1f, 2.0f}, 0.0f, false},   {&lane, {1.1f, 2.0f}, 0.2f, true},
      {&lane, {1.15f, 2.45f}, 0.2f, false},  // past the corner by more than the margin
      {&turned, {0.0f, 2.9f}, 0.0f, true},  {&turned, {0.5f, 2.0f}, 0.0f, false}, {&orb, {0.0f, 2.4f}, 0.2f, true},
      {&orb, {0.0f, 2.5f}, 0.2f, false},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(p.lift->Touches(p.at, p.margin), p.touches) << p.at.x << ", " << p.at.y << " margin " << p.margin;
  }
}

// The only node is far above the ball's own flight; a boost lane on the way carries it there.
TEST(TapDeciderTest, AFlightIntoABoostLaneIsForeseenAsTheShotUpItBecomes) {
  BotView view = Hooked(0.0f, 4.0f, {{0.9f, 4.5f}});
  const FlightPredictor::State release{{0.9f, 0.0f}, {0.0f, 4.0f}};
  const float alone = TapDecider::ReleaseChance(view, BotSkill{}, release);
  BotLift lane;
  lane.centre = {0.9f, 0.8f};
  lane.halfX = {1.5f, 0.0f};
  lane.halfY = {0.0f, 0.3f};
  view.lifts.push_back(lane);
  const float lifted = TapDecider::ReleaseChance(view, BotSkill{}, release);
  EXPECT_EQ(alone, 0.0f);
  EXPECT_GT(lifted, 0.5f);
  // Held 0.4 s drifting on at 3, then 14 straight up.
  const auto held = FlightPredictor::Lifted(release, {0, -7.848f}, 0.2f);
  EXPECT_NEAR(held.position.y, 0.6f, 1e-5f);
  const auto fired = FlightPredictor::Lifted(release, {0, -7.848f}, 0.5f);
  EXPECT_NEAR(fired.velocity.y, 14.0f - 0.7848f, 1e-4f);
  EXPECT_NEAR(fired.position.y, 1.2f + 1.4f - 0.5f * 7.848f * 0.01f, 1e-4f);
}

// In a snipe's slow motion the swing crawls at a sixteenth of its speed; a release there
// flies at the full speed, so the bot must judge it at that speed.
TEST(TapDeciderTest, ASnipesSlowMotionIsJudgedAtTheFullSpeed) {
  const std::vector<Vec2> above{{0.9f, 1.6f}};
  BotView fast = Hooked(0.0f, 5.0f, above);
  BotView slow = Hooked(0.0f, 5.0f / 16.0f, above);
  slow.hookedSeconds = fast.hookedSeconds = 1.0f;
  slow.swingSpeedChange = fast.swingSpeedChange = 0.0f;
  ASSERT_EQ(TapDecider::Decide(fast, BotSkill{}), Choice::Release);
  EXPECT_EQ(TapDecider::Decide(slow, BotSkill{}), Choice::Wait);  // as if the swing were that slow
  slow.hookedNodeSlowed = true;
  EXPECT_EQ(TapDecider::Decide(slow, BotSkill{}), Choice::Release);
}

TEST(TapDeciderTest, AReleaseLearnsWhetherItsFlightCollectsAKey) {
  BotView view = Hooked(0.0f, 4.0f, {{0.9f, 1.6f}});
  const FlightPredictor::State release{{0.9f, 0.0f}, {0.0f, 4.0f}};
  bool key = true;
  TapDecider::ReleaseChance(view, BotSkill{}, release, &key);
  EXPECT_FALSE(key);
  view.keys.push_back({0.9f, 0.6f});  // on the way up
  TapDecider::ReleaseChance(view, BotSkill{}, release, &key);
  EXPECT_TRUE(key);
  view.keys = {{-1.5f, 0.6f}};  // off to the side
  TapDecider::ReleaseChance(view, BotSkill{}, release, &key);
  EXPECT_FALSE(key);
}

// The sorted search must answer every question exactly as the plain one: ties between equally
// far nodes (mirror images, repeated nodes), nodes below the view, points far off and odd ones.
TEST(NodeFinderTest, AnswersAsTheNearestNodeSearchDoes) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-6.0f, 6.0f);
  std::uniform_int_distribution<int> grid(-8, 8);
  NodeFinder finder;
  int questions = 0;
  for (int round = 0; round < 200; ++round) {
    std::vector<Vec2> nodes;
    const int count = round % 25;
    for (int i = 0; i < count; ++i) {
      // Half the rounds on a coarse grid, so that many distances tie exactly.
      if (round % 2 == 0) {
        nodes.push_back({static_cast<float>(grid(random)) * 0.5f, static_cast<float>(grid(random)) * 0.5f});
      } else {
        nodes.push_back({coordinate(random), coordinate(random)});
      }
      if (i % 5 == 4) nodes.push_back(nodes.back());  // the same node twice
    }
    const float bottom = round % 3 == 0 ? -100.0f : coordinate(random) * 0.5f;
    finder.Reset(nodes, bottom);
    for (int q = 0; q < 50; ++q) {
      const Vec2 from = round % 2 == 0
                            ? Vec2{static_cast<float>(grid(random)) * 0.25f, static_cast<float>(grid(random)) * 0.25f}
                            : Vec2{coordinate(random) * 2.0f, coordinate(random) * 2.0f};
      const int nearest = FlightPredictor::NearestNode(nodes, from, bottom);
      ASSERT_EQ(finder.Nearest(from), nearest) << "round " << round << " question " << q;
      // Within a reach: the same node when it is in reach, else none or still that one.
      for (float reach : {0.5f, 1.44f, 3.0f}) {
        const int within = finder.NearestWithin(from, reach);
        if (nearest >= 0 && Vec2::Distance(nodes[static_cast<std::size_t>(nearest)], from) <= reach) {
          ASSERT_EQ(within, nearest) << "round " << round << " question " << q << " reach " << reach;
        } else {
          ASSERT_TRUE(within == -1 || within == nearest)
              << "round " << round << " question " << q << " reach " << reach;
        }
      }
      ++questions;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Vec2 odd : {Vec2{nan, 0.0f}, Vec2{0.0f, inf}, Vec2{-inf, -inf}}) {
      EXPECT_EQ(finder.Nearest(odd), FlightPredictor::NearestNode(nodes, odd, bottom)) << "round " << round;
    }
  }
  EXPECT_EQ(questions, 200 * 50);
}

}  // namespace
