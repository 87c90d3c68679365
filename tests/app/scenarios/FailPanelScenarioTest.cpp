// The fail panel and the skip in the real game, driven by scripted clicks on their object
// paths and answered by the desktop host's stand-in videos (loaded a second after start,
// two seconds long, watched to the end): a lost challenge continued after its countdown,
// replay offered only late, a key level reached without its keys, the HUD's skip after
// repeated failures, and a skip from level 7 to 8.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/scenarios/PanelLevels.h"
#include "tests/app/scenarios/ScenarioRunner.h"

namespace {

using hookline::scenarios::PanelLevel;
using hookline::scenarios::PanelLevels;
using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;
using nlohmann::json;

constexpr const char* kNextLevel = "GameDataManager.NextLevel";
constexpr const char* kFailCount = "GameDataManager.CurrentLevelFailCount";
const std::string kPanel = "Canvas/FailPanelForLevelsMode/";
const std::string kVideoContinue = kPanel + "ContinueButtonWithAdsInLevelsModeFailPanel";
const std::string kFreeContinue = kPanel + "ContinueButtonInLevelsModeFailPanel";
const std::string kReplay = kPanel + "ReplayTextInLevelsModeFailPanel";
const std::string kPanelSkip = kPanel + "SkipButtonInLevelsModeFailPanel";
const std::string kHudSkip = "Canvas/HUD/SkipButton";

int StoredInt(const json& store, const std::string& key, int fallback) {
  if (!store.is_object() || !store.contains(key)) return fallback;
  return store[key].is_number_integer() ? store[key].get<int>() : -9999;
}

// How often the named analytics event went out.
int Analytics(const ScenarioResult& run, const std::string& name) {
  int count = 0;
  for (const auto& line : run.trace) {
    count += line.is_object() && line["event"] == "Analytics.CommonEvent" && line["payload"] == name ? 1 : 0;
  }
  return count;
}

// The payloads of every publication of the event, in order.
std::vector<json> Payloads(const ScenarioResult& run, const std::string& event) {
  std::vector<json> payloads;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == event) payloads.push_back(line["payload"]);
  }
  return payloads;
}

class FailPanelScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // 3 and 4 fall back from high up; 7 too, behind its props dialog; 9 is a key level
    // reached without a key.
    std::vector<PanelLevel> levels(12, PanelLevel{"0", "", true});
    levels[8] = PanelLevel{"3", "3", false};
    resources = PanelLevels::Install(*runner, levels);
  }
  ScenarioResult Play(const std::string& options, const std::vector<std::string>& script) const {
    return runner->Play(options + resources + " --seed 1", script);
  }
  std::unique_ptr<ScenarioRunner> runner;
  std::string resources;
};

// The video continue is still there five seconds after the loss, long after its countdown.
TEST_F(FailPanelScenario, ALostChallengeIsContinuedForAVideoAfterTheCountdown) {
  const ScenarioResult run =
      Play("--challenge 2 --frames 1200", {"@Game.Fail +300 click " + kVideoContinue, "@Game.Continue +10 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Fail"), 1) << "the ball did not fall from high up";
  EXPECT_EQ(run.First("Game.Fail")["payload"]["FailReason"], 0);
  const long long failed = run.FirstFrame("Game.Fail");
  ASSERT_EQ(run.Count("Ads.PlayRewardVideo"), 1) << run.output;
  EXPECT_GT(run.FirstFrame("Ads.PlayRewardVideo"), failed + 300);
  ASSERT_EQ(run.Count("Game.Continue"), 1);
  EXPECT_GT(run.FirstFrame("Game.Continue"), run.FirstFrame("Ads.PlayRewardVideo")) << "only once the video is watched";
  EXPECT_EQ(Analytics(run, "ContinueGameAfterAds-ChallengeMode"), 1);
  EXPECT_EQ(Analytics(run, "ContinueGameAfterAds-LevelMode"), 0);
  EXPECT_EQ(run.Count("Game.MakeBottomObstaclesFall"), 1) << "the level rules took the continue";
  EXPECT_EQ(run.Count("Game.Replay"), 0);
}

struct ReplayCase {
  const char* name;
  int afterFrames;
  bool replayed;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class LateReplay : public FailPanelScenario, public ::testing::WithParamInterface<ReplayCase> {};

// A lost challenge offers its replay two seconds after the loss, not before.
TEST_P(LateReplay, IsOfferedTwoSecondsAfterTheLoss) {
  const ReplayCase& c = GetParam();
  const ScenarioResult run =
      Play("--challenge 2 --frames 700",
           {"@Game.Fail +" + std::to_string(c.afterFrames) + " click " + kReplay, "@Ball.UpdatePosition +30 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Fail"), 1);
  EXPECT_EQ(run.Count("Game.Replay"), c.replayed ? 1 : 0);
  EXPECT_EQ(run.Count("Analytics.LevelStart"), c.replayed ? 2 : 1) << "a replay starts the challenge again";
  EXPECT_EQ(run.output.find("nothing clickable") == std::string::npos, c.replayed) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Times, LateReplay,
                         ::testing::Values(ReplayCase{"AfterOneSecond", 60, false},
                                           ReplayCase{"AfterTwoAndAHalf", 150, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Level 9 needs three keys and the ball arrives with none: no continue of either kind, the
// panel's skip at once, and the skip's video takes the player on to level 10.
TEST_F(FailPanelScenario, MissingKeysOfferNoContinueAndTheSkipGoesOn) {
  ASSERT_TRUE(runner->Set(kNextLevel, "9"));
  ASSERT_TRUE(runner->Set(kFailCount, "0"));
  const ScenarioResult run =
      Play("--level 9 --frames 1500",
           {"@Game.Fail +5 click " + kVideoContinue, "@Ball.UpdatePosition +1 click " + kFreeContinue,
            "@Ball.UpdatePosition +1 click " + kPanelSkip, "@Analytics.LevelStart +10 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Fail"), 1) << "the ball did not reach the destination";
  EXPECT_EQ(run.First("Game.Fail")["payload"]["FailReason"], 1);
  EXPECT_EQ(run.Count("Game.Continue"), 0);
  EXPECT_EQ(run.Count("Ads.PlayRewardVideo"), 1) << "only the skip asked for a video";
  EXPECT_EQ(Analytics(run, "SkipLevelByAds"), 1);
  EXPECT_EQ(Payloads(run, "Analytics.LevelStart"), (std::vector<json>{"9", "10"}));
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 10) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 0) << "the skip clears the failure the keys cost" << store.dump(1);
}

struct HudSkipCase {
  const char* name;
  int level;
  int failuresBefore;
  bool shown;
};

void PrintTo(const HudSkipCase& c, std::ostream* os) { *os << c.name; }

class HudSkip : public FailPanelScenario, public ::testing::WithParamInterface<HudSkipCase> {};

// A fall from high up counts a failure and has the HUD decide on its skip.
TEST_P(HudSkip, ShowsAfterTheSecondCountedFailure) {
  const HudSkipCase& c = GetParam();
  ASSERT_TRUE(runner->Set(kNextLevel, std::to_string(c.level)));
  ASSERT_TRUE(runner->Set(kFailCount, std::to_string(c.failuresBefore)));
  const ScenarioResult run = Play("--level " + std::to_string(c.level) + " --frames 900",
                                  {"@Game.InitSkipButton +90 click " + kHudSkip, "@Ball.UpdatePosition +5 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.InitSkipButton"), 1) << "no counted failure";
  EXPECT_EQ(StoredInt(runner->Store(), kFailCount, 0), c.failuresBefore + 1);
  EXPECT_EQ(run.Count("Ads.PlayRewardVideo"), c.shown ? 1 : 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, HudSkip,
                         ::testing::Values(HudSkipCase{"Level3FirstFailure", 3, 0, false},
                                           HudSkipCase{"Level3SecondFailure", 3, 1, true},
                                           HudSkipCase{"Level4FifthFailure", 4, 4, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Level 7 failed twice before: its skip is on the HUD from the start, beside the props dialog.
TEST_F(FailPanelScenario, SkippingLevelSevenStartsLevelEight) {
  ASSERT_TRUE(runner->Set(kNextLevel, "7"));
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = Play("--level 7 --frames 900", {"90 click " + kHudSkip, "@Analytics.LevelStart +10 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(Payloads(run, "Analytics.LevelStart"), (std::vector<json>{"7", "8"}));
  EXPECT_EQ(Analytics(run, "SkipLevelByAds"), 1);
  EXPECT_EQ(Analytics(run, "UI_Show_SelectPropsDialog"), 2) << "level 8 opens with the props dialog too";
  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 8) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 0) << store.dump(1);
}

}  // namespace
