// The climbing camera: it follows the ball up, never down, and glides back to height 0 on
// "Game.ResetCamera".
#include <vector>

#include "LevelFixture.h"
#include "core/MessageSystemEvents.h"
#include "level/GameCamera.h"

namespace leveltest {
namespace {

using Events = MessageSystemEvents::Game;

// Checks how a camera component turns the ball's height into its own, and how the reset event
// overrides that for a while. Tests place the ball, run a frame and read the camera's height,
// since the camera moves only when a frame runs. Reset tests first lift the camera, then drop the
// ball below the start so that following cannot pull against the glide.
class GameCameraTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    cameraObject->transform().SetPosition({0.7f, 0.0f});
    cameraObject->transform().SetLocalZ(-10.0f);
    follow = &cameraObject->AddComponent<GameCamera>();
    follow->FollowTarget = ball;
  }
  // The x differs from the camera's 0.7, so a camera that also followed sideways would be caught.
  void PutBall(float y) { ball->transform().SetPosition({-1.2f, y}); }

  GameCamera* follow = nullptr;
};

struct FollowCase {
  const char* name;
  std::vector<float> ballYs;    // one a frame
  std::vector<float> cameraYs;  // after each of those frames
};

class CameraFollows : public GameCameraTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollows, UpwardsOnly) {
  const FollowCase& c = GetParam();
  ASSERT_EQ(c.ballYs.size(), c.cameraYs.size());
  for (std::size_t i = 0; i < c.ballYs.size(); ++i) {
    PutBall(c.ballYs[i]);
    Frames(1);
    EXPECT_FLOAT_EQ(CameraY(), c.cameraYs[i]) << "frame " << i;
  }
  // Following moves the height alone: the camera's x and depth are scene values.
  EXPECT_FLOAT_EQ(cameraObject->transform().position().x, 0.7f);
  EXPECT_FLOAT_EQ(cameraObject->transform().z(), -10.0f);
}

// The camera keeps the highest point reached: in FollowsAgainOnceAbove a ball at 3.9 leaves it at
// 4, and only 4.5 lifts it again.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFollows,
    ::testing::Values(FollowCase{"Climbs", {1.0f, 2.5f, 6.0f}, {1.0f, 2.5f, 6.0f}},
                      FollowCase{"FallingBallLeavesIt", {4.0f, 3.0f, -20.0f, -40.0f}, {4.0f, 4.0f, 4.0f, 4.0f}},
                      FollowCase{"FollowsAgainOnceAbove", {4.0f, 1.0f, 3.9f, 4.5f}, {4.0f, 4.0f, 4.0f, 4.5f}},
                      FollowCase{"BelowTheStartStaysAtTheStart", {-3.0f, -0.5f}, {0.0f, 0.0f}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameCameraTest, StandsStillWithoutSomethingToFollow) {
  PutBall(5.0f);
  follow->FollowTargetPosition = false;
  Frames(2);
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);

  follow->FollowTargetPosition = true;
  follow->FollowTarget = nullptr;
  Frames(2);
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
}

TEST_F(GameCameraTest, IgnoresATargetDestroyedThisFrame) {
  PutBall(5.0f);
  engine::Destroy(*ball);
  Frames(1);  // the ball is freed at this frame's end, after the camera looked
  // The ball is freed by now, so the pointer must not be left for a later frame to use.
  follow->FollowTarget = nullptr;
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
}

TEST_F(GameCameraTest, ResetGlidesBackToTheStartAndEndsThere) {
  PutBall(30.0f);
  Frames(1);
  ASSERT_FLOAT_EQ(CameraY(), 30.0f);
  PutBall(-20.0f);  // the restart keeps the ball away below the view meanwhile

  Publish(Events::ResetCamera);
  // Following is off as soon as the event returns, before any frame runs.
  EXPECT_FALSE(follow->FollowTargetPosition);
  std::vector<float> glide;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    glide.push_back(CameraY());
  }
  // Downwards all the way, eased out: most of the way in the first half.
  for (std::size_t i = 1; i < glide.size(); ++i) EXPECT_LE(glide[i], glide[i - 1]) << "frame " << i;
  // After 15 frames, a quarter of a second, less than a tenth of the 30 units is left.
  EXPECT_LT(glide[14], 3.0f);
  EXPECT_GT(glide[0], 0.0f);
  EXPECT_FLOAT_EQ(glide.back(), 0.0f);
  EXPECT_FLOAT_EQ(cameraObject->transform().position().x, 0.7f);
  EXPECT_FLOAT_EQ(cameraObject->transform().z(), -10.0f);

  // Half a second more with following back on: the ball at -20 must not drag the camera below 0.
  Frames(30);
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
  EXPECT_TRUE(follow->FollowTargetPosition);
}

TEST_F(GameCameraTest, FollowingResumesWithTheGlidesFirstStep) {
  PutBall(12.0f);
  Frames(1);
  PutBall(-20.0f);
  Publish(Events::ResetCamera);
  Frames(1);
  // The flag is back after one frame while the glide still has far to go, so it does not mark the
  // glide's end.
  EXPECT_TRUE(follow->FollowTargetPosition);
  const float gliding = CameraY();
  EXPECT_LT(gliding, 12.0f);

  // After the glide the revived ball climbing from the start pulls the camera up again.
  Frames(40);
  PutBall(2.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(CameraY(), 2.0f);
}

TEST_F(GameCameraTest, TheGlideWaitsWhileTheGameIsFrozen) {
  PutBall(8.0f);
  Frames(1);
  PutBall(-20.0f);
  // The glide runs on scaled time: twenty frames at scale 0 leave it at 8, and it finishes once
  // the scale is 1 again.
  engine::Time::SetTimeScale(0.0f);
  Publish(Events::ResetCamera);
  Frames(20);
  EXPECT_FLOAT_EQ(CameraY(), 8.0f);
  engine::Time::SetTimeScale(1.0f);
  Frames(40);
  EXPECT_FLOAT_EQ(CameraY(), 0.0f);
}

TEST_F(GameCameraTest, LeavesTheBusWhenDestroyed) {
  EXPECT_EQ(EventManager::instance().HandlerCount(Events::ResetCamera.str()), 1u);
  // Destroys the component alone; the camera object lives on and can still be moved and read
  // below.
  engine::Destroy(*follow);
  EXPECT_EQ(EventManager::instance().HandlerCount(Events::ResetCamera.str()), 0u);
  SetCameraY(6.0f);
  Publish(Events::ResetCamera);
  // Long enough for a whole glide, so a handler still listening would have brought the camera down
  // from 6.
  Frames(40);
  EXPECT_FLOAT_EQ(CameraY(), 6.0f);
}

TEST_F(GameCameraTest, ACopiedRigFollowsItsOwnBall) {
  engine::GameObject& rig = engine::GameObject::CreateTemplate("Rig");
  engine::GameObject& rigBall = engine::GameObject::Create("RigBall", &rig.transform());
  engine::GameObject& rigCamera = engine::GameObject::Create("RigCamera", &rig.transform());
  rigCamera.AddComponent<GameCamera>().FollowTarget = &rigBall;

  engine::GameObject& copy = engine::Instantiate(rig);
  engine::GameObject* copiedBall = copy.FindChild("RigBall");
  auto* copiedCamera = copy.FindChild("RigCamera")->GetComponent<GameCamera>();
  ASSERT_NE(copiedBall, nullptr);
  ASSERT_NE(copiedCamera, nullptr);
  // Instantiate must redirect a pointer inside the rig to the copy's own ball; otherwise the
  // copied camera would watch the template's.
  EXPECT_EQ(copiedCamera->FollowTarget, copiedBall);

  copiedBall->transform().SetPosition({0.0f, 3.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(copiedCamera->transform().position().y, 3.0f);
}

}  // namespace
}  // namespace leveltest
