// Nodes: force by size and difficulty, looks and names, the snipe slow window and the
// unstable node's fall.
#include "BallWorld.h"
#include "CaseName.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/NodeEffectOnConnect.h"

namespace gameplaytest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Vec2;
using Events = MessageSystemEvents;

// The forces are listed by size, so size 1 reads forces[0] and size 3 reads forces[2].
struct ForceCase {
  const char* name;
  GameMode mode;
  float difficulty;
  std::array<float, 3> forces;  // sizes 1, 2, 3
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// ForceCase; a failing case then prints its name.
void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }

// TEST_P and TEST_F share this fixture. A TEST_F body has no parameter and must not call
// GetParam().
class NodeForce : public BallWorld, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(NodeForce, FollowsSizeDifficultyAndMode) {
  const ForceCase& c = GetParam();
  // Mode and difficulty go in before the first MakeNode, because a node keeps the force it was
  // made with.
  GameSceneConfig::Instance().Mode = c.mode;
  CustomConfig::Instance().AdjustedValue = c.difficulty;
  for (int size = 1; size <= 3; ++size) {
    EXPECT_FLOAT_EQ(MakeNode({0, 0}, NodeType::Common, size).Force, c.forces[static_cast<std::size_t>(size - 1)])
        << "size " << size;
  }
  // Sizes just outside 1 to 3 give a force of exactly zero.
  EXPECT_EQ(Node::NodeSizeToForce(0), 0.0f);
  EXPECT_EQ(Node::NodeSizeToForce(4), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeForce,
    ::testing::Values(ForceCase{"Easiest", GameMode::LevelMode, 0.0f, {1, 2, 4}},
                      ForceCase{"Halfway", GameMode::LevelMode, 0.5f, {2.5f, 5, 10}},
                      ForceCase{"Hardest", GameMode::LevelMode, 1.0f, {4, 8, 16}},
                      ForceCase{"ChallengeIgnoresDifficulty", GameMode::ChallengeMode, 0.2f, {4, 8, 16}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(NodeForce, FixedWhenTheNodeIsMade) {
  CustomConfig::Instance().AdjustedValue = 0.0f;
  Node& node = MakeNode({0, 0}, NodeType::Common, 2);
  // A size 2 node made at this difficulty would have force 8; the existing one must stay at 2.
  CustomConfig::Instance().AdjustedValue = 1.0f;
  EXPECT_EQ(node.Force, 2.0f);
}

struct LookCase {
  NodeType type;
  int size;
  const char* name;
  const char* decoration;  // "" for none
};

class NodeLook : public BallWorld, public ::testing::WithParamInterface<LookCase> {};

TEST_P(NodeLook, ShowsItsSizeAndKind) {
  const LookCase& c = GetParam();
  Node& node = MakeNode({0, 0}, c.type, c.size);
  EXPECT_EQ(node.gameObject().name(), c.name);
  engine::GameObject* display = node.gameObject().FindChild("Display");
  ASSERT_NE(display, nullptr);
  // All three sizes are looked up, not just the node's own, so a second style left showing fails
  // the test.
  for (int size = 1; size <= 3; ++size) {
    const std::string n = std::to_string(size);
    EXPECT_EQ(display->FindChild("Style-" + n)->activeSelf(), size == c.size) << n;
    // Only whether the decoration text is empty matters here; the node type decides which of the
    // two decorations is expected to show.
    const bool decorated = std::string(c.decoration).size() > 0 && size == c.size;
    EXPECT_EQ(display->FindChild("Unstable-" + n)->activeSelf(), decorated && c.type == NodeType::Unstable);
    EXPECT_EQ(display->FindChild("Snipe-" + n)->activeSelf(), decorated && c.type == NodeType::Snipe);
  }
  ASSERT_NE(node.HighLight, nullptr);
  EXPECT_EQ(node.HighLight, display->FindChild("Style-" + std::to_string(c.size) + "/Outline"));
  EXPECT_FALSE(node.HighLight->activeSelf());
  node.SetHighLight(true);
  // activeInHierarchy also needs the parents to be active, so an outline under a hidden style
  // would fail here.
  EXPECT_TRUE(node.HighLight->activeInHierarchy());
  node.SetHighLight(false);
  EXPECT_FALSE(node.HighLight->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeLook,
                         ::testing::Values(LookCase{NodeType::Common, 1, "Node-Size1-Common", ""},
                                           LookCase{NodeType::Unstable, 3, "Node-Size3-Unstable", "Unstable"},
                                           LookCase{NodeType::Snipe, 2, "Node-Size2-Snipe", "Snipe"}),
                         [](const auto& p) { return CaseName(p.param.name); });

struct SnipeCase {
  const char* name;
  float degrees;  // of the hook point from the ideal point (the left side, for a ball at rest)
  bool above;
  // Expected ConsumeAngel in degrees; 0 stands for no wait and also means that no log line is
  // expected.
  float consume;
};
void PrintTo(const SnipeCase& c, std::ostream* out) { *out << c.name; }

class SnipeWait : public BallWorld, public ::testing::WithParamInterface<SnipeCase> {};

TEST_P(SnipeWait, WaitAngleDependsOnWhereTheBallHooks) {
  const SnipeCase& c = GetParam();
  // The sine gives the height and the cosine the distance to the left: 20 degrees above becomes
  // about (-0.85, 0.31) after scaling by 0.9.
  const float a = c.degrees * engine::kDegToRad;
  // A ball at rest turns clockwise: its ideal point is on the node's left.
  Node& node = Hook(Vec2{-std::cos(a), c.above ? std::sin(a) : -std::sin(a)} * 0.9f, NodeType::Snipe);
  // The ideal point is on the left only for a clockwise turn, so with another flag the expected
  // angles would mean nothing.
  ASSERT_EQ(ball().RotateFlag, -1);
  EXPECT_NEAR(node.ConsumeAngel, c.consume, 1e-3f);
  EXPECT_EQ(Logged("ConsumeAngel "), c.consume > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnipeWait,
                         ::testing::Values(SnipeCase{"TwentyAbove", 20, true, 55},
                                           SnipeCase{"TwentyBelow", 20, false, 95},
                                           SnipeCase{"EightyAway", 80, true, 0}, SnipeCase{"Level", 0, true, 75}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SnipeWait, WaitShrinksAsTheBallTurns) {
  // 0.35 radians is about 20 degrees above the ideal point, so the wait starts near 55 and has
  // room to shrink.
  Node& node = Hook({-0.9f * std::cos(0.35f), 0.9f * std::sin(0.35f)}, NodeType::Snipe);
  const float before = node.ConsumeAngel;
  ASSERT_GT(before, 0.0f);
  loop->RunFrames(5);
  EXPECT_LT(node.ConsumeAngel, before);
  EXPECT_GE(node.ConsumeAngel, 0.0f);
}

class SnipeSlowMotion : public BallWorld {};

TEST_F(SnipeSlowMotion, PassingTheIdealPointSlowsTheBallDown) {
  // Hooked 90 degrees before the ideal point (below the node, turning clockwise): no wait.
  Node& node = Hook({0, -0.9f}, NodeType::Snipe);
  ASSERT_EQ(node.ConsumeAngel, 0.0f);
  // Taken before the window opens, as the force to compare with both during and after the
  // slowdown.
  const float force = node.Force;
  ASSERT_TRUE(loop->RunUntil([&] { return node.IsSlowStatus; }, 600));
  EXPECT_TRUE(node.IsInSlowCondition());
  // Force is divided by the same 16 that FixedUpdateController shows, so a force of 8 would drop
  // to 0.5.
  EXPECT_FLOAT_EQ(node.Force, force / 16.0f);
  EXPECT_EQ(ball().FixedUpdateController, 16);
  // Leaves the window by itself and gets its speed back.
  ASSERT_TRUE(loop->RunUntil([&] { return !node.IsSlowStatus; }, 3000));
  EXPECT_FLOAT_EQ(node.Force, force);
  EXPECT_EQ(ball().FixedUpdateController, 1);
}

TEST_F(SnipeSlowMotion, ReleaseInsideTheWindowEndsItAtOnce) {
  Node& node = Hook({0, -0.9f}, NodeType::Snipe);
  const float force = node.Force;
  ASSERT_TRUE(loop->RunUntil([&] { return node.IsSlowStatus; }, 600));
  // A copy of the slowed velocity, taken before the release changes the body. No frame runs
  // between the two readings, so gravity and the joint cannot blur the factor of 16.
  const Vec2 slow = body().velocity();
  Publish(Events::Ball::OnAction);
  EXPECT_FALSE(node.IsSlowStatus);
  EXPECT_FLOAT_EQ(node.Force, force);
  EXPECT_EQ(ball().FixedUpdateController, 1);
  EXPECT_NEAR(body().velocity().x, slow.x * 16.0f, 1e-4f);
  EXPECT_NEAR(body().velocity().y, slow.y * 16.0f, 1e-4f);
  EXPECT_EQ(node.CurrentConnectBall, nullptr);
}

TEST_F(SnipeSlowMotion, CommonNodesNeverSlow) {
  // The same starting point as in the snipe tests, so the node type is what makes the difference.
  Node& node = Hook({0, -0.9f}, NodeType::Common);
  loop->RunFrames(300);
  EXPECT_FALSE(node.IsSlowStatus);
  EXPECT_FALSE(node.IsInSlowCondition());
  EXPECT_EQ(ball().FixedUpdateController, 1);
}

class UnstableNode : public BallWorld {};

TEST_F(UnstableNode, FallsThreeAndAHalfSecondsAfterTheFirstHook) {
  Node& node = Hook({0, -0.9f}, NodeType::Unstable);
  const double hooked = engine::Time::timeAsDouble();
  loop->RunFrames(30);
  // One event serves both ways: it lets go while the ball is connected and hooks while it is free.
  Publish(Events::Ball::OnAction);  // let go,
  loop->Frame();
  Publish(Events::Ball::OnAction);  // and hook it again half a second later
  loop->Frame();
  // Without a real second hook the times below would not show that the countdown runs from the
  // first.
  ASSERT_TRUE(ball().Connected());
  ASSERT_TRUE(loop->RunUntil([&] { return node.NodeAnic->currentTrigger() == "Shake"; }, 600));
  // A countdown restarted by the second hook would shake at about 3.0 s, far outside the tolerance
  // of one frame.
  EXPECT_NEAR(engine::Time::timeAsDouble() - hooked, 2.5, 1.0 / 60.0 + 1e-6);
  ASSERT_TRUE(loop->RunUntil([&] { return node.isFalling; }, 600));
  EXPECT_NEAR(engine::Time::timeAsDouble() - hooked, 3.5, 1.0 / 60.0 + 1e-6);
  EXPECT_EQ(node.Force, 0.0f);
  EXPECT_EQ(node.NodeRigidbody->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(node.NodeRigidbody->mass(), 999.0f);
  const float y = node.transform().position().y;
  loop->RunFrames(30);
  EXPECT_LT(node.transform().position().y, y - 0.5f);  // falling, and the ball with it
  EXPECT_TRUE(ball().Connected());
}

// Every hook starts a fall routine: the second hook, half a second after the first, shakes
// the node again half a second after the first shake; the first still decides the fall.
TEST_F(UnstableNode, ASecondHookShakesItAgain) {
  Node& node = Hook({0, -0.9f}, NodeType::Unstable);
  const double hooked = engine::Time::timeAsDouble();
  loop->RunFrames(30);
  Publish(Events::Ball::OnAction);
  loop->Frame();
  Publish(Events::Ball::OnAction);
  loop->Frame();
  ASSERT_TRUE(ball().Connected());
  const double second = engine::Time::timeAsDouble();
  // The shake loops; a new one starts its clip from 0, a loop would stand elsewhere.
  ASSERT_TRUE(loop->RunUntil([&] { return engine::Time::timeAsDouble() - second >= 2.5 + 2.0 / 60.0; }, 600));
  EXPECT_EQ(node.NodeAnic->currentTrigger(), "Shake");
  EXPECT_LT(node.NodeAnic->playTime(), 4.0f / 60.0f) << "the second hook's shake has just begun";
  EXPECT_FALSE(node.isFalling);
  ASSERT_TRUE(loop->RunUntil([&] { return node.isFalling; }, 600));
  EXPECT_NEAR(engine::Time::timeAsDouble() - hooked, 3.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(UnstableNode, FallRunsOnAfterTheBallLetsGo) {
  Node& node = Hook({0, -0.9f}, NodeType::Unstable);
  Publish(Events::Ball::OnAction);
  // At 60 frames a second this is 3.33 s, just short of the fall at 3.5 s; the 20 frames after it
  // lead to 3.67 s, just past it.
  loop->RunFrames(200);
  EXPECT_FALSE(node.isFalling);
  loop->RunFrames(20);
  EXPECT_TRUE(node.isFalling);
}

// A level started again on the spot is climbed by the same hooks: a shaky hook that shook or
// fell hangs in its place again, still and with its force, and shakes anew when next hooked.
TEST_F(UnstableNode, ALevelStartedAgainFindsItInItsPlace) {
  Node& node = Hook({0, -0.9f}, NodeType::Unstable);
  const Vec2 place = node.transform().position();
  const float force = node.Force;
  const auto bodyType = node.NodeRigidbody->bodyType();
  Publish(Events::Ball::OnAction);
  // 240 frames are 4 s, which leaves the node about half a second of falling, enough to be clearly
  // out of place before the reset.
  loop->RunFrames(240);
  ASSERT_TRUE(node.isFalling);
  ASSERT_GT(Vec2::Distance(node.transform().position(), place), 0.1f);
  // This event is what puts the node back; the test uses no other step to restore it.
  Publish(Events::Game::ResetCamera);
  loop->RunFrames(300);  // long past the time the old fall was due
  EXPECT_FALSE(node.isFalling);
  EXPECT_EQ(node.Force, force);
  EXPECT_EQ(node.NodeRigidbody->bodyType(), bodyType);
  EXPECT_LT(Vec2::Distance(node.transform().position(), place), 1e-4f);
  // The handler is called directly with no ball, so the countdown has to start without one. The
  // 240 frames allowed below cover its 3.5 s.
  node.OnConnectBall(nullptr);  // hooked again: it shakes and falls anew
  EXPECT_TRUE(loop->RunUntil([&] { return node.isFalling; }, 240));
}

// The teeter is a look only: a shaky hook tilts back and forth while it waits, a common
// one never moves, and the teeter comes back with the hook's place after a restart.
TEST_F(UnstableNode, TeetersWhileItWaitsAndAgainAfterARestart) {
  Node& shaky = MakeNode({0, 0}, NodeType::Unstable);
  Node& still = MakeNode({2, 0}, NodeType::Common);
  const auto widest = [&](Node& node) {
    float most = 0.0f;
    for (int i = 0; i < 100; ++i) {  // more than one teeter (1.6 s)
      loop->Frame();
      most = std::max(most, std::abs(node.transform().Find("Display")->localRotation()));
    }
    return most;
  };
  loop->Frame();
  EXPECT_EQ(shaky.NodeAnic->currentTrigger(), Node::kTeeter);
  EXPECT_GT(widest(shaky), 4.0f);
  EXPECT_NE(still.NodeAnic->currentTrigger(), Node::kTeeter);
  EXPECT_EQ(widest(still), 0.0f);
  shaky.OnConnectBall(nullptr);
  ASSERT_TRUE(loop->RunUntil([&] { return shaky.isFalling; }, 240)) << "the fall keeps its time";
  Publish(Events::Game::ResetCamera);
  loop->Frame();
  EXPECT_EQ(shaky.NodeAnic->currentTrigger(), Node::kTeeter);
  EXPECT_GT(widest(shaky), 4.0f);
}

TEST_F(UnstableNode, HookFlashPlaysAtTheNodeAndGoes) {
  NodeEffectOnConnect* flash = nullptr;
  {
    engine::BuildScope build;
    flash = &NodePrefab::BuildFlash(SwingTuning::Nodes());
  }
  Node& node = MakeNode({0.5f, 1.0f}, NodeType::Common, 3);
  node.NodeEffectOnConnectPref = flash;
  MakeBall({0.5f, 0.1f});
  loop->Frame();
  Publish(Events::Ball::OnAction);
  loop->Frame();
  ASSERT_TRUE(ball().Connected());
  auto effects = engine::FindObjectsOfType<NodeEffectOnConnect>();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->transform().position(), (Vec2{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(effects[0]->SpriteRendererRef->transform().localScale().x, 0.5f);  // 0.25 x 2 for size 3
  loop->RunFrames(30);                                                               // the flash's animation ends it
  EXPECT_TRUE(engine::FindObjectsOfType<NodeEffectOnConnect>().empty());
}

}  // namespace
}  // namespace gameplaytest
