// The level's feedback as the game scene builds it: a coin sparkles and shows a "+1" where it
// was, with no more "+1"s than the pool; a hook pops at the node; a perfect flashes and kicks
// the camera for at most 0.15 s, and with reduced motion does neither; a win throws confetti
// across the whole view; a fall (not a key level's missing keys) splashes at the bottom edge.
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "gameplay/Ball.h"
#include "gameplay/Node.h"
#include "level/FeedbackEffects.h"
#include "level/GameController.h"
#include "scenes/game/PanelFixture.h"

namespace assemblytest {
namespace {

using engine::Vec2;
using Events = MessageSystemEvents;

// Each test loads the game scene through Play, publishes one or more gameplay events by hand and
// reads the result from the scene's FeedbackEffects, its particle systems and the main camera.
// Play has to come first, since it fills the effects pointer the checks use. Spawn counts and
// positions are read before any frame runs, while the particles are still where they were emitted;
// fading and movement are read after stepping the loop.
class Feedback : public GameSceneTest {
 protected:
  void Play(bool reducedMotion = false) {
    UseLevels(5);
    // The setting is saved before the scene loads, so the effects already find it when they are
    // built.
    Data().SetBoolValue(Key::IsReducedMotionOn, reducedMotion);
    ChooseLevel(3);
    LoadGameScene();
    effects = engine::FindObjectOfType<FeedbackEffects>(true);
    ASSERT_NE(effects, nullptr);
  }
  // Frames of real time at the virtual 60 Hz.
  void Seconds(float seconds) { loop->RunFrames(static_cast<int>(std::ceil(seconds * 60.0f))); }
  // The draw offset's y is negated, so a camera pushed down by 0.05 reads as a kick of +0.05.
  static float KickDepth() { return -engine::Camera::main()->drawOffset().y; }

  FeedbackEffects* effects = nullptr;
};

TEST_F(Feedback, ACoinSparklesAndRisesAPlusOneWhereItWas) {
  Play();
  const Vec2 coin{0.9f, 3.0f};
  Publish(Events::Effects::CoinPicked, coin);
  // This check stops the test on a wrong count, so particle 0 is known to exist when its position
  // is read next.
  ASSERT_EQ(effects->CoinSparkles->particleCount(), FeedbackEffects::kCoinSparkles);
  EXPECT_LT(Vec2::Distance(effects->CoinSparkles->ParticlePosition(0), coin), 0.01f);
  EXPECT_EQ(effects->plusOnesShown(), 1);
  // The reference stays in use through both waits below, because a finished label is switched off
  // and not destroyed.
  const engine::TextMesh& text = *effects->PlusOnes[0];
  EXPECT_TRUE(text.gameObject().activeSelf());
  EXPECT_EQ(text.text(), "+1");
  Seconds(0.3f);
  EXPECT_GT(text.transform().position().y, coin.y + 0.2f) << "it rises";
  // With the 18 frames already run, these 24 make 42 frames, or 0.7 s, by which time the label
  // must be gone.
  Seconds(0.4f);
  EXPECT_EQ(effects->plusOnesShown(), 0);
  EXPECT_FALSE(text.gameObject().activeSelf());
}

TEST_F(Feedback, MoreCoinsAtOnceThanThePoolReuseTheOldestPlusOne) {
  Play();
  // No frame runs between the coins, so no label can time out and the pool has to cope with three
  // more requests than it has places.
  for (int i = 0; i < FeedbackEffects::kPlusOnes + 3; ++i) Publish(Events::Effects::CoinPicked, Vec2{0.1f * i, 3.0f});
  EXPECT_EQ(effects->plusOnesShown(), FeedbackEffects::kPlusOnes);
  EXPECT_LE(effects->CoinSparkles->particleCount(), effects->CoinSparkles->maxParticles());
}

TEST_F(Feedback, AHookPopsAtTheNode) {
  Play();
  Ball* ball = engine::FindObjectOfType<Ball>(true);
  ASSERT_NE(ball, nullptr);
  // Twelve frames are enough for the ball to hook a node without any input.
  Seconds(0.2f);
  ASSERT_NE(ball->ConnectedNode(), nullptr) << "the ball hooks its first node by itself";
  EXPECT_GT(effects->HookPop->particleCount(), 0) << "that hook popped";
  // The ball's own hook has already left particles here; without clearing them the exact count
  // below would include both pops.
  effects->HookPop->Clear();
  // The event carries no position, so the pop has to be placed from the ball's connected node.
  Publish(Events::Ball::OnConnectNode);
  ASSERT_EQ(effects->HookPop->particleCount(), FeedbackEffects::kHookPop);
  EXPECT_LT(Vec2::Distance(effects->HookPop->ParticlePosition(0), ball->ConnectedNode()->transform().position()),
            0.01f);
}

TEST_F(Feedback, APerfectFlashesAndKicksTheCameraBriefly) {
  Play();
  Publish(Events::BallEffect::StartFireRay, 0.7f);
  EXPECT_GT(effects->flashAlpha(), 0.3f);
  EXPECT_TRUE(effects->ScreenFlash->gameObject().activeSelf());
  EXPECT_TRUE(effects->kicking());
  EXPECT_TRUE(effects->PerfectSparks->isPlaying()) << "the fire streak";
  // The kick is read a few frames in, once it has had time to move the camera.
  loop->RunFrames(3);
  EXPECT_GT(KickDepth(), 0.02f);
  // Nine more frames put the check 12 frames, or 0.2 s, after the event, past the 0.15 s limit.
  Seconds(0.15f);
  EXPECT_FALSE(effects->kicking()) << "the kick lasts at most 0.15 s";
  // Exactly zero is expected, so the camera may not keep even a small leftover offset.
  EXPECT_EQ(KickDepth(), 0.0f);
  Seconds(0.1f);
  // The flash outlasts the kick but must be over 18 frames, or 0.3 s, after the event, with its
  // object switched off too.
  EXPECT_EQ(effects->flashAlpha(), 0.0f);
  EXPECT_FALSE(effects->ScreenFlash->gameObject().activeSelf());
  Publish(Events::BallEffect::StopFireRay);
  EXPECT_FALSE(effects->PerfectSparks->isPlaying());
}

TEST_F(Feedback, ReducedMotionKeepsTheSparksButNotTheKickAndTheFlash) {
  Play(/*reducedMotion=*/true);
  EXPECT_TRUE(effects->ReducedMotion);
  Publish(Events::BallEffect::StartFireRay, 0.7f);
  EXPECT_FALSE(effects->kicking());
  EXPECT_EQ(effects->flashAlpha(), 0.0f);
  EXPECT_TRUE(effects->PerfectSparks->isPlaying());
  // A win is tried as well as a perfect, since reduced motion has to hold back the flash for both
  // while the confetti still flies.
  Publish(Events::Game::Win);
  EXPECT_EQ(effects->flashAlpha(), 0.0f);
  EXPECT_GT(effects->WinBurst->particleCount(), 0);
}

TEST_F(Feedback, AWinThrowsConfettiAcrossTheWholeView) {
  Play();
  Publish(Events::Game::Win);
  const engine::WorldRect view = engine::Camera::main()->ViewRect();
  const engine::ParticleSystem& burst = *effects->WinBurst;
  ASSERT_EQ(burst.particleCount(), FeedbackEffects::kWinColumns * FeedbackEffects::kWinPerColumn);
  // Both extremes start at the opposite edge of the view, so the first particle inside it already
  // pulls them in.
  float left = view.max.x;
  float right = view.min.x;
  for (int i = 0; i < burst.particleCount(); ++i) {
    left = std::min(left, burst.ParticlePosition(i).x);
    right = std::max(right, burst.ParticlePosition(i).x);
  }
  // In a view from -5 to 5, some particle must lie left of -3.5 and, by the next check, another
  // right of 3.5.
  EXPECT_LT(left, view.min.x + view.size().x * 0.15f);
  EXPECT_GT(right, view.max.x - view.size().x * 0.15f);
}

TEST_F(Feedback, AFallSplashesAtTheBottomEdgeButMissingKeysDoNot) {
  Play();
  PayloadTable keys{{"FailReason", GameController::FailReason::NotEnoughKeys}, {"ContinueCount", 0}};
  // Failing for missing keys must leave the splash empty, which also lets the later count be exact
  // without a Clear.
  Publish(Events::Game::Fail, keys);
  EXPECT_EQ(effects->FallSplash->particleCount(), 0);
  EXPECT_EQ(effects->flashAlpha(), 0.0f);
  // The splash is tied to this event and not to Fail.
  Publish(Events::Game::ResetCamera);
  ASSERT_EQ(effects->FallSplash->particleCount(), FeedbackEffects::kFallSplash);
  const engine::WorldRect view = engine::Camera::main()->ViewRect();
  EXPECT_NEAR(effects->FallSplash->ParticlePosition(0).y, view.min.y, 0.01f);
  EXPECT_GT(effects->flashAlpha(), 0.2f) << "the screen tints red";
}

}  // namespace
}  // namespace assemblytest
