#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/cli/autoplay/AutoPlayer.h"
#include "core/EventManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "scenes/playground/PlaygroundScene.h"
#include "support/EngineReset.h"

namespace {

constexpr long long kMinute = 60 * 60;
// The column's top (ninth) node stands 1.9 x 8 above the first.
constexpr float kTopHeight = -1.6f + 1.9f * 8.0f - 0.01f;

// The playground without a window, played by the bot for a given number of frames.
class PlaygroundBotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    testsupport::ResetEngine();
    engine::Input::Reset();
  }
  void TearDown() override {
    testsupport::ResetEngine();
    engine::Input::Reset();
  }

  // Plays up to `frames`, or, with `stopAtTop`, until the bot has reached the column's top: a
  // run that got there has nothing more to show, and the suite stays quick.
  static AutoPlayer::Record Play(std::uint32_t seed, long long frames, BotSkill skill = {}, bool stopAtTop = false) {
    testsupport::ResetEngine();
    engine::Input::Reset();
    PlaygroundScene::Register();
    AutoPlayer bot(seed, skill);
    bot.Attach();  // before the input step, so a tap counts in the frame it lands
    engine::FrameHooks::AddFrameBegin([] { engine::Input::BeginFrame(); });
    engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
    engine::SceneManager::LoadScene(PlaygroundScene::kName);
    constexpr long long kChunk = 30;
    for (long long played = 0; played < frames; played += kChunk) {
      loop.RunFrames(std::min(kChunk, frames - played));
      if (stopAtTop && bot.record().bestHeight >= kTopHeight) break;
    }
    return bot.record();
  }
};

// A human hand misses now and then: most seeds, not every one, reach the top in a minute.
TEST_F(PlaygroundBotTest, ClimbsTheColumn) {
  int atTop = 0;
  int hooks = 0;
  int falls = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    const AutoPlayer::Record r = Play(seed, kMinute, {}, true);
    SCOPED_TRACE("seed " + std::to_string(seed));
    hooks += r.hooks;
    falls += r.falls;
    if (r.bestHeight >= kTopHeight) {
      ++atTop;
    } else {  // a whole minute of trying still gets somewhere
      EXPECT_GE(r.hooks, 10);
      EXPECT_GE(r.climbs, 6);
    }
  }
  EXPECT_GE(atTop, 6);
  EXPECT_LE(falls * 4, hooks);
}

TEST_F(PlaygroundBotTest, TapsNoFasterThanAHumanReacts) {
  const BotSkill skill;
  const AutoPlayer::Record r = Play(11, kMinute / 2, skill);
  ASSERT_GE(r.taps, 4);
  EXPECT_GE(r.shortestTapGap, static_cast<long long>(skill.minReactionSeconds * 60.0f));
}

TEST_F(PlaygroundBotTest, ASeedGivesTheSameRunAndAnotherSeedAnother) {
  const AutoPlayer::Record a = Play(3, 1200);
  const AutoPlayer::Record b = Play(3, 1200);
  const AutoPlayer::Record c = Play(4, 1200);
  EXPECT_EQ(a.taps, b.taps);
  EXPECT_EQ(a.hooks, b.hooks);
  EXPECT_EQ(a.firstTapFrame, b.firstTapFrame);
  EXPECT_EQ(a.lastTapFrame, b.lastTapFrame);
  EXPECT_TRUE(a.lastTapFrame != c.lastTapFrame || a.firstTapFrame != c.firstTapFrame || a.taps != c.taps);
}

// A scene loaded again brings a new ball, which the allocator may put where the old one was:
// the bot must still see a new ball (and forget what it knew of the old one).
TEST_F(PlaygroundBotTest, EveryLoadOfTheSceneIsANewBallEvenAtTheOldAddress) {
  testsupport::ResetEngine();
  engine::Input::Reset();
  PlaygroundScene::Register();
  AutoPlayer bot(5);
  bot.Attach();
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  constexpr int kLoads = 6;
  for (int i = 0; i < kLoads; ++i) {
    engine::SceneManager::LoadScene(PlaygroundScene::kName);
    loop.RunFrames(30);
  }
  EXPECT_EQ(bot.record().scenes, kLoads);
}

TEST_F(PlaygroundBotTest, WithoutTheBotTheBallOnlyHangsOnItsFirstNode) {
  BotSkill frozen;
  frozen.minReactionSeconds = frozen.maxReactionSeconds = 1e6f;  // it decides, but never gets to tap
  const AutoPlayer::Record r = Play(7, 600, frozen);
  EXPECT_EQ(r.taps, 0);
  EXPECT_EQ(r.climbs, 0);
}

}  // namespace
