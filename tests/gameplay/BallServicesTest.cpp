// What the ball does for the rest of the game: its position every frame, revives, floating
// texts, the guidance sectors and the perfect-tap wait.
#include <algorithm>

#include "BallWorld.h"
#include "core/AniEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SectorRenderer.h"
#include "engine/render/TextMesh.h"
#include "gameplay/GuideCircle.h"
#include "gameplay/TextKeepOut.h"

namespace gameplaytest {
namespace {

using engine::Vec2;
using Events = MessageSystemEvents;

// Each test builds a small scene through BallWorld, publishes bus messages or moves the ball by
// hand, then checks what the ball did. Message handlers run inside Publish, so their effects can
// be checked straight after it, while per-frame work such as a text following the ball needs a
// loop frame first. The first frame after the ball is built also runs its start-up, so tests that
// only need a ready ball run one frame before they publish. The swing tests go on from a hooked
// ball, since guidance and the perfect-tap wait depend on the node and the swing direction.
class BallServices : public BallWorld {};

TEST_F(BallServices, RegistersOnceAndReportsEveryFrame) {
  int reports = 0;
  Ball* reported = nullptr;
  // This replaces the fixture's observer, which drops the position reports before recording them.
  // It has to be in place before the first frame, where the ball registers.
  EventManager::instance().SetPublishObserver([&](std::string_view name, const EventMessage* msg) {
    if (name == Events::Ball::UpdatePosition.str()) {
      ++reports;
      reported = msg->getParam<Ball*>();
    }
    if (name == Events::Ball::RegisterBall.str()) published.push_back({std::string(name), 0, msg->param});
  });
  MakeBall({0, 0});
  loop->RunFrames(5);
  // Five frames give five reports, so the frame that runs the ball's start-up reports as well.
  EXPECT_EQ(reports, 5);
  EXPECT_EQ(reported, &ball());
  ASSERT_EQ(Count("Ball.RegisterBall"), 1);
  // Index 0 is the registration because this observer puts nothing else into the list.
  EXPECT_EQ(std::any_cast<Ball*>(published[0].payload), &ball());
}

struct ReviveCase {
  const char* name;
  const Event<>* event;
  float cameraY;
  Vec2 at;
  Vec2 velocity;
};
void PrintTo(const ReviveCase& c, std::ostream* out) { *out << c.name; }

class Revive : public BallWorld, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(Revive, ShootsUpFromBelowTheView) {
  const ReviveCase& c = GetParam();
  MakeNode({1.2f, 2.0f});
  MakeBall({0.3f, 1.0f});
  loop->Frame();
  (void)ball().FindConnectTarget();  // remembers the node at x = 1.2
  camera->transform().SetPosition({0, c.cameraY});
  ball().transform().SetRotation(40.0f);
  body().SetAngularVelocity(90.0f);
  Publish(*c.event);
  EXPECT_EQ(ball().transform().position(), c.at);
  EXPECT_EQ(ball().transform().rotation(), 0.0f);
  EXPECT_EQ(body().velocity(), c.velocity);
  EXPECT_EQ(body().angularVelocity(), 0.0f);
  loop->Frame();
  EXPECT_GT(ball().transform().position().y, c.at.y);  // the body went there too
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Revive,
    ::testing::Values(
        ReviveCase{"UnderTheLastNode", &Events::Ball::Revive, 3.0f, {1.2f, 3.0f - 5.0f - 1.0f}, {0, 5.5f}},
        ReviveCase{"Continue", &Events::Game::Continue, 3.0f, {1.2f, -3.0f}, {0, 5.5f}},
        ReviveCase{"FromTheStart", &Events::Ball::ReviveFromStartPosition, 3.0f, {0, -6.0f}, {0, 6}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BallServices, ReviveLeavesAHookAlone) {
  Hook({0, -0.9f});
  Publish(Events::Ball::Revive);
  EXPECT_TRUE(ball().Connected());
}

TEST_F(BallServices, RewardTextFloatsWithTheBallUntilItsAnimationEnds) {
  MakeBall({0, 0});
  loop->Frame();
  // The text is wrapped in std::string because Publish takes the payload's type from its argument,
  // and a bare literal would travel as a const char pointer.
  Publish(Events::Ball::GenerateRewardTextOnBall, std::string("Perfect!"));
  ASSERT_EQ(ball().RewardTextOnBallObjs.size(), 1u);
  engine::GameObject* text = ball().RewardTextOnBallObjs[0];
  auto* mesh = text->FindChild("Text")->GetComponent<engine::TextMesh>();
  EXPECT_EQ(mesh->text(), "Perfect!");
  EXPECT_EQ(mesh->color().r, 1.0f);
  // The ball has no gravity here, so it stays where it is put. The text keeps 0.6 above it: 2.0 +
  // 0.6 = 2.6.
  ball().transform().SetPosition({1.0f, 2.0f});
  loop->Frame();
  EXPECT_EQ(text->transform().position(), (Vec2{1.0f, 2.6f}));
  Publish(Events::Ball::GenerateRewardTextOnBall, std::string("good"));
  EXPECT_EQ(ball().RewardTextOnBallObjs.size(), 2u);
  loop->RunFrames(70);  // longer than the text's animation
  EXPECT_TRUE(ball().RewardTextOnBallObjs.empty());
  // An empty list alone would not show that the text objects have left the scene, so they are also
  // looked up by name.
  EXPECT_EQ(engine::GameObject::Find("RewardText"), nullptr);
}

// A text over a ball at a side of the view moves in so all of it shows, and goes back over
// the ball when the ball comes away from the side.
TEST_F(BallServices, RewardTextStaysInsideTheView) {
  MakeBall({0, 0});
  loop->Frame();
  const engine::WorldRect view = engine::Camera::main()->ViewRect();
  Publish(Events::Ball::GenerateRewardTextOnBall, std::string("Not bad!"));
  engine::GameObject* text = ball().RewardTextOnBallObjs.at(0);
  const auto* mesh = text->FindChild("Text")->GetComponent<engine::TextMesh>();
  // The ball stands 0.05 inside each side in turn. The text counts as at least 1 wide, so centred
  // on the ball it would stick out by 0.45 or more.
  for (const float x : {view.max.x - 0.05f, view.min.x + 0.05f}) {
    ball().transform().SetPosition({x, 1.0f});
    loop->Frame();
    const float half = std::max(mesh->size().x, 1.0f) * 0.5f;
    EXPECT_LE(text->transform().position().x + half, view.max.x) << "ball at " << x;
    EXPECT_GE(text->transform().position().x - half, view.min.x) << "ball at " << x;
  }
  ball().transform().SetPosition({0.2f, 1.0f});
  loop->Frame();
  // With room on both sides the text takes the ball's own x again, with nothing left over from the
  // earlier shift.
  EXPECT_FLOAT_EQ(text->transform().position().x, 0.2f);
}

// Under a boss a text over the ball would cover its hit points: it goes under the ball,
// clear of the boss, and back over the ball once the boss is gone.
TEST_F(BallServices, RewardTextUnderABossGoesUnderTheBall) {
  MakeBall({0, 0});
  engine::GameObject& boss = engine::GameObject::Create("Boss");
  boss.transform().SetPosition({0.0f, 1.2f});
  boss.AddComponent<TextKeepOut>().Size = {5.0f, 1.0f};
  loop->Frame();
  Publish(Events::Ball::GenerateRewardTextOnBall, std::string("Perfect !!!"));
  engine::GameObject* text = ball().RewardTextOnBallObjs.at(0);
  loop->Frame();
  const float y = text->transform().position().y;
  EXPECT_LE(y, -0.6f - ball().RewardTextRise);  // as far under the ball as it stood over it
  boss.SetActive(false);
  loop->Frame();
  EXPECT_FLOAT_EQ(text->transform().position().y, 0.6f);
}

TEST_F(BallServices, TextsGoWithTheBall) {
  MakeBall({0, 0});
  loop->Frame();
  Publish(Events::Ball::GenerateRewardTextOnBall, std::string("good"));
  engine::Destroy(ball().gameObject());
  loop->RunFrames(70);  // the text's end mark would call back into the ball
  EXPECT_EQ(engine::GameObject::Find("RewardText"), nullptr);
}

class Guidance : public BallWorld {
 protected:
  void SetGuide(bool on) {
    std::map<PropsType, bool> props{{PropsType::Guide, on}, {PropsType::Slow, false}};
    Publish(Events::Game::RefreshPropsUseStatus, props);
  }
  // This reads the parts of the built ball, so the ball must be made before the guide is asked
  // for.
  engine::GameObject& guide() { return parts.guide->gameObject(); }
};

TEST_F(Guidance, ShownOnTheHookedNodeOnlyWithTheProp) {
  Hook({0, -0.9f});  // clockwise
  EXPECT_FALSE(guide().activeSelf());
  SetGuide(true);
  ASSERT_TRUE(guide().activeSelf());
  EXPECT_EQ(guide().transform().position(), (Vec2{0, 0}));
  // The 0.9 equals the ball's distance from the node, which gives a scale of about 0.264. Only x
  // takes the minus sign, so the sectors are mirrored left to right and keep their size.
  const float scale = 0.29296875f * 0.9f;
  EXPECT_FLOAT_EQ(guide().transform().localScale().x, -scale);  // mirrored for clockwise swings
  EXPECT_FLOAT_EQ(guide().transform().localScale().y, scale);
  Publish(Events::Ball::OnAction);
  EXPECT_FALSE(guide().activeSelf());
}

TEST_F(Guidance, FollowsTheSwingDirectionAtTheHook) {
  MakeNode({0, 0});
  MakeBall({0.9f, 0});
  loop->Frame();
  SetGuide(true);
  EXPECT_FALSE(guide().activeSelf());  // free: hidden
  // The velocity is set before the tap because the swing direction is settled at the hook. The
  // ball is right of the node and moves up, which is anticlockwise, so RotateFlag becomes 1 and
  // the guide is not mirrored.
  body().SetVelocity({0, 2});
  Publish(Events::Ball::OnAction);
  loop->Frame();
  ASSERT_EQ(ball().RotateFlag, 1);
  EXPECT_GT(guide().transform().localScale().x, 0.0f);
  SetGuide(false);
  EXPECT_FALSE(guide().activeSelf());
}

TEST_F(Guidance, PartsTakeTheirWidthsColoursAndTurn) {
  MakeBall({0, 0});
  GuideCircle& circle = *parts.guide;
  circle.GuideCircleParts[0].Angle = 30.0f;
  circle.GuideCircleParts[0].Color = {1, 0, 0, 1};
  circle.RefreshGuideCircleParts();
  auto* sector = circle.GuideCircleParts[0].Ref->GetComponent<engine::SectorRenderer>();
  EXPECT_EQ(sector->sweepAngle(), 30.0f);
  EXPECT_EQ(sector->color(), (engine::Color{1, 0, 0, 1}));
  // Centred on the node's right: 90 + (-15 - 90) = -15 to +15 degrees.
  EXPECT_EQ(circle.GuideCircleParts[0].Ref->transform().localRotation(), -105.0f);
  EXPECT_EQ(sector->startAngle() + circle.GuideCircleParts[0].Ref->transform().localRotation(), -15.0f);
}

class PerfectTap : public BallWorld {};

TEST_F(PerfectTap, WaitsForAFullTurnPastTheReleasePoint) {
  engine::Physics2D::SetGravity(engine::Physics2D::kDefaultGravity);
  Node& node = MakeNode({0, 0}, NodeType::Common, 2);
  {
    // The ball keeps the scene's gravity and drag, which MakeBall would switch off by default. The
    // braces end the build scope before the first frame runs.
    engine::BuildScope build;
    parts = BallPrefab::Build(SwingTuning::Ball(), {0, -1.0f});
  }
  loop->Frame();
  Publish(Events::Ball::FindAndConnectTarget);
  loop->RunFrames(2);
  ASSERT_TRUE(ball().Connected());
  // The release point is where the swing heads straight up: left of the node when turning
  // clockwise, right of it when turning anticlockwise.
  const Vec2 ideal = ball().RotateFlag == -1 ? Vec2{-1, 0} : Vec2{1, 0};
  Publish(Events::Game::PreparePerfectTap);
  // Track the turn ourselves from the first frame within 10 degrees of the ideal point.
  bool counting = false;
  float turned = 0.0f;
  Vec2 previous{};
  int frames = 0;
  // The cap of 2000 frames, about 33 seconds at 60 Hz, ends the loop if the wait never comes, and
  // the count check after it then fails.
  while (Count("Game.WaitPerfectTap") == 0 && frames++ < 2000) {
    loop->Frame();
    const Vec2 u = (ball().transform().position() - node.transform().position()).Normalized();
    // Rounding can lift the dot product of two unit vectors just above 1, where acos gives NaN and
    // would spoil the sum for good, hence the clamp. The step is added before counting is switched
    // on, so the frame that enters the window adds nothing.
    if (counting) turned += std::acos(std::clamp(Vec2::Dot(u, previous), -1.0f, 1.0f)) * engine::kRadToDeg;
    const bool inWindow = std::acos(std::clamp(Vec2::Dot(u, ideal), -1.0f, 1.0f)) * engine::kRadToDeg < 10.0f;
    if (!counting && inWindow) counting = true;
    previous = u;
    if (Count("Game.WaitPerfectTap") == 0) {
      EXPECT_FALSE(counting && turned > 360.0f && inWindow) << "the wait missed its chance";
    }
  }
  ASSERT_EQ(Count("Game.WaitPerfectTap"), 1);
  EXPECT_GT(turned, 360.0f);
  // A full turn from the entry point ends at that same point, already inside the window, so the
  // wait should come within about one frame's swing past 360.
  EXPECT_LT(turned, 400.0f);  // at the first chance after the full turn
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Frozen: the ball waits at the release point for the tap.
  const Vec2 at = ball().transform().position();
  loop->RunFrames(10);
  EXPECT_EQ(ball().transform().position(), at);
  EXPECT_EQ(Count("Game.WaitPerfectTap"), 1);
  // Time has to run again before the tap, as the wait left the scale at 0. The release then
  // reports its angle from the ideal point, which must lie inside the 10 degree window.
  engine::Time::SetTimeScale(1.0f);
  Publish(Events::Ball::OnAction);
  const float angle = std::any_cast<float>(Last("Ball.OnReleaseConnectedTarget")->payload);
  EXPECT_LT(angle, 10.0f);
}

}  // namespace
}  // namespace gameplaytest
