// The objects around the map, with real physics: the side edges wrap a free ball and cut its
// trail, the bottom edge reports a falling free ball, the destination reports each arrival.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AssemblyFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/Ball.h"
#include "gameplay/BallPrefab.h"
#include "gameplay/BottomEdge.h"
#include "gameplay/Destination.h"
#include "gameplay/Edge.h"
#include "gameplay/Node.h"
#include "gameplay/NodePrefab.h"
#include "scenes/playground/SwingTuning.h"

namespace assemblytest {
namespace {

using engine::Vec2;
using Events = MessageSystemEvents;

constexpr float kEdgeX = 2.75f;    // half a 5-unit view plus 0.25
constexpr float kReappear = 2.4f;  // |edge x| - 0.35
constexpr Vec2 kSideZone{0.5f, 30.0f};
constexpr float kStep = 1.0f / 60.0f;

class AroundTheMap : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    engine::BuildScope build;
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(6.0f);  // shows x -2.77 to 2.77 on the reference screen
  }

  static engine::GameObject& Zone(const char* name, Vec2 at, Vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& zone = object.AddComponent<engine::BoxCollider2D>();
    zone.SetSize(size);
    zone.SetIsTrigger(true);
    return object;
  }
  static Edge& MakeEdge(EdgePosition side, Vec2 size = kSideZone) {
    engine::BuildScope build;
    const float x = side == EdgePosition::Left ? -kEdgeX : kEdgeX;
    Edge& edge = Zone(side == EdgePosition::Left ? "LeftEdge" : "RightEdge", {x, 0.0f}, size).AddComponent<Edge>();
    edge.Position = side;
    return edge;
  }
  // The scene's ball without gravity, so it keeps the velocity it is given.
  Ball& MakeBall(Vec2 at, Vec2 velocity = {}) {
    {
      engine::BuildScope build;
      BallPrefab::Settings settings = SwingTuning::Ball();
      settings.gravityScale = 0.0f;
      ball = BallPrefab::Build(settings, at).ball;
    }
    ball->BallRigidbody->SetVelocity(velocity);
    return *ball;
  }
  Vec2 BallAt() const { return ball->transform().position(); }
  std::vector<Vec2> TrailPoints() const {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < ball->Trail->pointCount(); ++i) points.push_back(ball->Trail->GetPoint(i));
    return points;
  }
  // Frames until the ball's x jumps by more than a step could move it; false if it never does.
  bool RunUntilJump(int maxFrames, float speed) {
    for (int i = 0; i < maxFrames; ++i) {
      const float before = BallAt().x;
      loop->Frame();
      if (std::abs(BallAt().x - before) > 2.0f * speed * kStep) return true;
    }
    return false;
  }

  Ball* ball = nullptr;
};

struct WrapCase {
  const char* name;
  EdgePosition side;
  Vec2 start;
  Vec2 velocity;
  float reappearX;  // where it comes back
};
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class SideEdgeWrap : public AroundTheMap, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(SideEdgeWrap, AFreeBallLeavingOutwardsComesBackInsideTheOtherSide) {
  const WrapCase& c = GetParam();
  MakeEdge(c.side, c.velocity.x == 0.0f ? Vec2{0.5f, 0.5f} : kSideZone);
  MakeBall(c.start, c.velocity);
  const float speed = c.velocity.Length();
  float yBefore = 0.0f;
  bool jumped = false;
  for (int i = 0; i < 60 && !jumped; ++i) {
    yBefore = BallAt().y;
    const float xBefore = BallAt().x;
    loop->Frame();
    jumped = std::abs(BallAt().x - xBefore) > 2.0f * speed * kStep;
  }
  ASSERT_TRUE(jumped) << "the ball never wrapped";
  EXPECT_NEAR(BallAt().x, c.reappearX, 1e-4f);
  EXPECT_NEAR(BallAt().y, yBefore + c.velocity.y * kStep, 1e-3f);
  EXPECT_NEAR(ball->BallRigidbody->velocity().x, c.velocity.x, 1e-4f);
  EXPECT_NEAR(ball->BallRigidbody->velocity().y, c.velocity.y, 1e-4f);
  // The trail begins again where the ball reappears: no streak across the screen.
  for (const Vec2 p : TrailPoints()) EXPECT_LT(std::abs(p.x - c.reappearX), 0.01f) << p.x;
  EXPECT_EQ(ball->Trail->gameObject().name(), "Trail");
  EXPECT_EQ(ball->Trail->transform().parent(), &ball->transform());
  // The old one fades out where it was, laying no more.
  const engine::TrailRenderer* old = ball->SpareTrail;
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->gameObject().name(), "WaitForDieTrail");
  EXPECT_FALSE(old->emitting());
  ASSERT_GT(old->pointCount(), 0u);
  for (std::size_t i = 0; i < old->pointCount(); ++i) EXPECT_GT(std::abs(old->GetPoint(i).x - c.reappearX), 1.0f);
  loop->RunFrames(40);
  EXPECT_EQ(old->pointCount(), 0u) << "faded out";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideEdgeWrap,
    ::testing::Values(WrapCase{"RightAtSpeed3", EdgePosition::Right, {2.4f, 1.0f}, {3.0f, 0.0f}, -kReappear},
                      WrapCase{"RightRisingAndLeaving", EdgePosition::Right, {2.4f, 1.0f}, {3.0f, 2.0f}, -kReappear},
                      WrapCase{"LeftAtSpeed3", EdgePosition::Left, {-2.4f, -2.0f}, {-3.0f, 0.0f}, kReappear},
                      // Straight up out of the top of a short zone: not coming back, so wrapped.
                      WrapCase{"RightVertical", EdgePosition::Right, {kEdgeX, 0.0f}, {0.0f, 3.0f}, -kReappear}),
    [](const auto& param) { return std::string(param.param.name); });

struct ReentryCase {
  const char* name;
  EdgePosition side;
  float startX;
  float velocityX;
};
void PrintTo(const ReentryCase& c, std::ostream* out) { *out << c.name; }

class SideEdgeReentry : public AroundTheMap, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(SideEdgeReentry, ABallComingBackIntoViewKeepsItsPlaceButGetsANewTrail) {
  const ReentryCase& c = GetParam();
  MakeEdge(c.side);
  MakeBall({c.startX, 0.5f}, {c.velocityX, 0.0f});
  const float inner = c.side == EdgePosition::Left ? -2.5f : 2.5f;  // the zone's side towards the view
  // It leaves the zone after about 15 frames; 20 frames in, the points it laid inside are
  // younger than the trail's 0.3 s and would still show without the cut.
  for (int i = 1; i <= 20; ++i) {
    loop->Frame();
    // Never moved: the ball goes on along its line.
    ASSERT_NEAR(BallAt().x, c.startX + c.velocityX * kStep * static_cast<float>(i), 1e-3f) << "frame " << i;
  }
  ASSERT_LT(std::abs(BallAt().x), 2.5f - 0.12f) << "still in the zone";
  ASSERT_FALSE(TrailPoints().empty());
  for (const Vec2 p : TrailPoints()) {
    EXPECT_TRUE(c.side == EdgePosition::Left ? p.x > inner : p.x < inner) << p.x;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SideEdgeReentry,
                         ::testing::Values(ReentryCase{"LeftMovingRight", EdgePosition::Left, -3.1f, 3.0f},
                                           ReentryCase{"RightMovingLeft", EdgePosition::Right, 3.1f, -3.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AroundTheMap, AHookedBallSwingsThroughTheEdgeAndNeverWraps) {
  Node* node = nullptr;
  {
    engine::BuildScope build;
    node = &NodePrefab::Build(SwingTuning::Nodes(), NodeType::Common, 3, {2.3f, 0.0f}, nullptr);
  }
  MakeEdge(EdgePosition::Right);
  MakeBall({2.3f, -1.0f});
  loop->Frame();
  EventManager::instance().notify(Events::Ball::FindAndConnectTarget);
  loop->Frame();
  ASSERT_TRUE(ball->Connected());
  float farthest = 0.0f;
  for (int i = 0; i < 240; ++i) {
    loop->Frame();
    farthest = std::max(farthest, BallAt().x);
    ASSERT_TRUE(ball->Connected());
    ASSERT_GT(BallAt().x, 0.0f) << "wrapped at frame " << i;
  }
  EXPECT_GT(farthest, kEdgeX + kSideZone.x / 2.0f + 0.15f) << "the swing never left the zone outwards";
  EXPECT_NEAR(Vec2::Distance(BallAt(), node->transform().position()), 1.0f, 0.05f);
}

TEST_F(AroundTheMap, TheSideEdgesWrapTheBallBackAndForth) {
  MakeEdge(EdgePosition::Left);
  MakeEdge(EdgePosition::Right);
  MakeBall({2.4f, 0.0f}, {3.0f, 0.0f});
  ASSERT_TRUE(RunUntilJump(60, 3.0f));
  EXPECT_NEAR(BallAt().x, -kReappear, 1e-4f);
  // Now inside the left zone and moving right: it comes back into view and flies on.
  ASSERT_FALSE(RunUntilJump(60, 3.0f));
  EXPECT_GT(BallAt().x, 0.0f);
  ball->BallRigidbody->SetVelocity({-3.0f, 0.0f});
  ASSERT_TRUE(RunUntilJump(120, 3.0f));
  EXPECT_NEAR(BallAt().x, kReappear, 1e-4f);
}

struct BottomCase {
  const char* name;
  Vec2 start;
  Vec2 velocity;
  bool hooked;  // to a node beside it, level with it: it swings down into the zone
  int published;
};
void PrintTo(const BottomCase& c, std::ostream* out) { *out << c.name; }

class BottomEdgeTouch : public AroundTheMap, public ::testing::WithParamInterface<BottomCase> {};

TEST_P(BottomEdgeTouch, OnlyAFallingFreeBallIsReported) {
  const BottomCase& c = GetParam();
  {
    engine::BuildScope build;
    Zone("BottomEdge", {0.0f, -4.5f}, {6.0f, 1.0f}).AddComponent<BottomEdge>();
  }
  if (c.hooked) {
    engine::BuildScope build;
    NodePrefab::Build(SwingTuning::Nodes(), NodeType::Common, 2, {c.start.x - 0.85f, c.start.y}, nullptr);
  }
  MakeBall(c.start, c.velocity);
  if (c.hooked) {
    loop->Frame();
    EventManager::instance().notify(Events::Ball::FindAndConnectTarget);
  }
  float lowest = BallAt().y;
  for (int i = 0; i < 30; ++i) {
    loop->Frame();
    lowest = std::min(lowest, BallAt().y);
  }
  if (c.hooked) {
    EXPECT_TRUE(ball->Connected());
    EXPECT_LT(lowest, -4.0f - 0.12f) << "the swing never reached the zone";
  }
  EXPECT_EQ(Count(Events::Edge::BallTouchBottomEdge.str()), c.published);
}

INSTANTIATE_TEST_SUITE_P(Cases, BottomEdgeTouch,
                         ::testing::Values(BottomCase{"Falling", {0.0f, -3.85f}, {0.0f, -2.0f}, false, 1},
                                           BottomCase{"FallingSideways", {0.0f, -3.85f}, {1.5f, -1.0f}, false, 1},
                                           BottomCase{"Rising", {0.0f, -3.85f}, {0.0f, 2.0f}, false, 0},
                                           BottomCase{"Hooked", {0.85f, -3.5f}, {0.0f, 0.0f}, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AroundTheMap, TheDestinationReportsEveryArrivalOnce) {
  {
    engine::BuildScope build;
    Zone("Destination", {0.0f, 3.0f}, {6.0f, 0.6f}).AddComponent<Destination>();
    // Something else passing through is not the ball.
    engine::GameObject& other = Zone("Other", {1.0f, 2.0f}, {0.2f, 0.2f});
    other.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(false);
    other.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
  }
  engine::GameObject::Find("Other")->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 3.0f});
  MakeBall({0.0f, 2.0f}, {0.0f, 1.0f});
  loop->RunFrames(60);  // the ball stays in the zone for many steps
  EXPECT_EQ(Count(Events::Map::ArriveDes.str()), 1);
  ball->BallRigidbody->SetVelocity({0.0f, -1.0f});
  loop->RunFrames(120);  // out below and back in
  ball->BallRigidbody->SetVelocity({0.0f, 1.0f});
  loop->RunFrames(120);
  EXPECT_EQ(Count(Events::Map::ArriveDes.str()), 2);
}

}  // namespace
}  // namespace assemblytest
