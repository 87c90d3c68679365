// The line's throw, hook, give-up and shrink, frame by frame.
#include "BallWorld.h"
#include "engine/render/LineRenderer.h"

namespace gameplaytest {
namespace {

using engine::Vec2;
using Events = MessageSystemEvents;
using Status = BallLine::LineStatus;

class BallLineTest : public BallWorld {
 protected:
  // A node straight above the ball at `distance`, the reach set to 1.0 as in challenge mode.
  void ThrowAt(float distance) {
    MakeNode({0, distance});
    MakeBall({0, 0});
    loop->Frame();
    Publish(Events::Ball::SetBallLineMaxLength, 1.0f);
    published.clear();
    Publish(Events::Ball::OnAction);
    ASSERT_EQ(line().Status, Status::Extending);
  }
  float FarEndLength() {
    auto* renderer = line().Line;
    return Vec2::Distance(renderer->GetPosition(0), renderer->GetPosition(1));
  }
};

TEST_F(BallLineTest, SetMaxLengthSetsSpeedAndCircle) {
  MakeBall({0, 0});
  loop->Frame();
  EXPECT_FLOAT_EQ(parts.reach->transform().localScale().x, 3.0f);  // 1.5 of reach, a circle 1 across
  Publish(Events::Ball::SetBallLineMaxLength, 0.8f);
  EXPECT_EQ(line().MaxLength, 0.8f);
  EXPECT_EQ(line().ExtendingSpeed, 0.8f);
  EXPECT_FLOAT_EQ(parts.reach->transform().localScale().x, 1.6f);
}

TEST_F(BallLineTest, WithinReachHooksInTheFirstFrame) {
  ThrowAt(0.99f);
  loop->Frame();
  EXPECT_EQ(line().Status, Status::Hooked);
  EXPECT_TRUE(ball().Connected());
  EXPECT_NEAR(line().CurrentExtendLength, 0.99f, 1e-5f);
  EXPECT_FALSE(parts.reach->activeSelf());  // the reach circle hides while hooked
  EXPECT_EQ(Count("Ball.TooFar"), 0);
  loop->Frame();
  EXPECT_EQ(line().Line->GetPosition(1), (Vec2{0, 0.99f}));  // drawn to the hooked body
}

TEST_F(BallLineTest, JustOutOfReachStandsAFrameThenGivesUp) {
  ThrowAt(1.01f);
  loop->Frame();
  EXPECT_EQ(line().Status, Status::Extending);
  EXPECT_NEAR(FarEndLength(), 1.0f, 1e-5f);
  EXPECT_EQ(Count("Ball.TooFar"), 0);
  loop->Frame();
  EXPECT_EQ(Count("Ball.TooFar"), 1);
  EXPECT_EQ(line().Status, Status::Shrinking);
  EXPECT_NEAR(FarEndLength(), 1.0f, 1e-5f);  // the give-up frame leaves the line where it was
  loop->RunFrames(20);
  EXPECT_EQ(line().Status, Status::StanBy);
  EXPECT_FALSE(ball().Connected());
  EXPECT_EQ(Count("Ball.OnConnectNode"), 0);
}

TEST_F(BallLineTest, ReleaseShrinksBackInTheEighthFrame) {
  ThrowAt(0.9f);
  loop->Frame();
  ASSERT_TRUE(ball().Connected());
  Publish(Events::Ball::OnAction);
  ASSERT_EQ(line().Status, Status::Shrinking);
  EXPECT_TRUE(parts.reach->activeSelf());
  std::vector<float> lengths;
  for (int frame = 1; frame <= 7; ++frame) {
    loop->Frame();
    ASSERT_EQ(line().Status, Status::Shrinking) << "frame " << frame;
    lengths.push_back(FarEndLength());
  }
  loop->Frame();
  EXPECT_EQ(line().Status, Status::StanBy);
  EXPECT_EQ(line().CurrentExtendLength, 0.0f);
  const std::vector<float> expected{0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(lengths[i], expected[i], 1e-4f);
}

TEST_F(BallLineTest, ThrowWhileShrinkingStartsAgainFromNothing) {
  ThrowAt(1.3f);           // too far for the reach of 1
  MakeNode({0.6f, 0.0f});  // a second node, made after the throw
  loop->RunFrames(3);
  ASSERT_EQ(line().Status, Status::Shrinking);
  Publish(Events::Ball::OnAction);
  EXPECT_EQ(line().Status, Status::Extending);
  EXPECT_EQ(line().CurrentExtendLength, 0.0f);
  loop->Frame();
  EXPECT_EQ(line().Status, Status::Hooked);
  EXPECT_EQ(ball().ConnectedNode()->transform().position(), (Vec2{0.6f, 0}));
}

TEST_F(BallLineTest, TapDuringTheThrowThrowsAgain) {
  ThrowAt(1.01f);
  loop->Frame();  // standing at full length
  published.clear();
  Publish(Events::Ball::OnAction);
  EXPECT_EQ(Count("Ball.OnSprayLine"), 1);
  EXPECT_EQ(line().Status, Status::Extending);
  EXPECT_EQ(line().CurrentExtendLength, 0.0f);
}

TEST_F(BallLineTest, StandingByDrawsNothing) {
  MakeBall({0.5f, 0.25f});
  loop->RunFrames(2);
  EXPECT_EQ(line().Line->GetPosition(0), line().Line->GetPosition(1));
  EXPECT_EQ(parts.reach->transform().position(), (Vec2{0.5f, 0.25f}));  // the circle is on the ball
}

}  // namespace
}  // namespace gameplaytest
