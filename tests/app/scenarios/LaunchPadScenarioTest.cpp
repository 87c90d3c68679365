// Scenarios on a level of the test's own: a "launch pad" part whose first hook has a booster
// orb on each side of its swing circle. The ball hooks by itself, swings into an orb without
// a single tap, is fired straight up at 14 and rises about 12.5 units. With the destination
// at 10 that is a win; with the map 22 high the ball falls back from high up. No bot, no
// timing of taps: the same run every time, whatever the bot's judgement becomes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "tests/app/scenarios/ScenarioRunner.h"
#include "tests/app/scenarios/TiledPart.h"

namespace {

using hookline::scenarios::LaunchPadObjects;
using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;
using hookline::scenarios::TiledPart;
using hookline::scenarios::TiledPoint;
using nlohmann::json;

constexpr const char* kNextLevel = "GameDataManager.NextLevel";
constexpr const char* kFailCount = "GameDataManager.CurrentLevelFailCount";
constexpr const char* kSkinStoreRedPoint = "GameDataManager.ShowSkinStoreRedPoint";
constexpr const char* kChallengeRedPoint = "GameDataManager.ShowChallengeRedPoint";

// Every level-mode level and every challenge is the pad alone (destination at 10), except
// level 4 and challenge 2, where a tall empty part above it keeps the destination out of reach.
std::string InstallPadLevels(const ScenarioRunner& runner) {
  runner.Resource("MapParts/901.json", TiledPart(10, LaunchPadObjects(10)));
  runner.Resource("MapParts/902.json", TiledPart(12, json::array({TiledPoint(1, "Node", 2.2, 11.0, 12)})));
  // The tables' own line ends.
  std::string levels = "level_index,level_mode,level_extra_data,mapparts_config\r\n";
  for (int i = 1; i <= 21; ++i) levels += std::to_string(i) + ",0,," + (i == 4 ? "901|902" : "901") + "\r\n";
  std::string challenges = "level_index,mapparts_config\r\n";
  for (int i = 1; i <= 4; ++i) challenges += std::to_string(i) + "," + (i == 2 ? "901|902" : "901") + "\r\n";
  runner.Resource("Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv", levels);
  return runner.Resource("Data/CSV/BrivolCSV - ChallengeModeLevelsConfig.csv", challenges);
}

int StoredInt(const json& store, const std::string& key, int fallback) {
  if (!store.is_object() || !store.contains(key)) return fallback;
  return store[key].is_number_integer() ? store[key].get<int>() : -9999;
}

int CountPayload(const ScenarioResult& run, const std::string& event, const json& payload) {
  int count = 0;
  for (const auto& line : run.trace)
    count += line.is_object() && line["event"] == event && line["payload"] == payload ? 1 : 0;
  return count;
}

class LaunchPad : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    resources = InstallPadLevels(*runner);
  }
  ScenarioResult Play(const std::string& options, const std::vector<std::string>& script = {}) const {
    return runner->Play(options + resources + " --seed 1", script);
  }
  std::unique_ptr<ScenarioRunner> runner;
  std::string resources;
};

// ---- wins ---------------------------------------------------------------------------------

struct WinCase {
  const char* name;
  int level;
  bool skinStoreDot;
  bool challengeDot;
  bool basicLevelEvent;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class LevelWin : public LaunchPad, public ::testing::WithParamInterface<WinCase> {};

// From level 7 on the props dialog holds the level in StandBy, and an arrival still wins.
TEST_P(LevelWin, StoresTheNextLevelItsDotsAndTheBasicLevelEvent) {
  const WinCase& c = GetParam();
  ASSERT_TRUE(runner->Set(kNextLevel, std::to_string(c.level)));
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = Play("--level " + std::to_string(c.level) + " --frames 900 --until Game.Win");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1) << "the pad did not carry the ball to the destination";
  EXPECT_EQ(run.Count("Ball.OnAction"), 0) << "no tap was needed";
  EXPECT_EQ(run.Count("Game.Fail"), 0);
  EXPECT_EQ(run.First("Analytics.LevelComplete")["payload"], std::to_string(c.level));
  EXPECT_EQ(CountPayload(run, "Analytics.CommonEvent", "Game_FinishBasicLevel-" + std::to_string(c.level)),
            c.basicLevelEvent ? 1 : 0);

  const json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), c.level + 1) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kSkinStoreRedPoint, 0), c.skinStoreDot ? 1 : 0) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kChallengeRedPoint, 0), c.challengeDot ? 1 : 0) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 0) << "a win clears the level's failures";
}

// The table of win rules by level is the rules' (tests/level/rules/LevelEndingsTest.cpp); here
// one row for each way a level is played to its end through the real game: before the props
// dialog (3), a boss level (11), and a level held in StandBy by the props dialog (20).
INSTANTIATE_TEST_SUITE_P(Levels, LevelWin,
                         ::testing::Values(WinCase{"Three", 3, true, false, true},
                                           WinCase{"Eleven", 11, false, false, false},
                                           WinCase{"Twenty", 20, false, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- falls high up --------------------------------------------------------------------------

// Level 4: the ball falls back from about 13 units up. The restart counts a failure and offers
// the skip at once; half a second later the ball is thrown in from under the first screen,
// where the approach's hooks catch it, and the level goes on from there.
TEST_F(LaunchPad, ALevelModeFallHighUpRestartsAndTheRevivedBallHooksAgain) {
  ASSERT_TRUE(runner->Set(kNextLevel, "4"));
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run =
      Play("--level 4 --frames 1500", {"@Ball.ReviveFromStartPosition +20 tap", "@Ball.OnConnectNode +120 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.ResetCamera"), 1) << "the ball did not fall from high up";
  EXPECT_EQ(run.Count("Game.Fail"), 0) << "a level-mode fall is no loss";
  EXPECT_EQ(run.Count("Game.ContinueDirectly"), 0);
  const json reset = run.First("Game.ResetCamera");
  EXPECT_EQ(run.FirstFrame("Game.InitSkipButton"), reset["frame"]) << "a counted restart offers the skip at once";

  const json revive = run.First("Ball.ReviveFromStartPosition");
  ASSERT_TRUE(revive.is_object());
  EXPECT_NEAR(revive["time"].get<double>() - reset["time"].get<double>(), 0.5, 1.0 / 60);
  EXPECT_EQ(run.First("Game.SetFingerAni")["payload"], true);

  // One tap on the way up hooks a node, and the ball stays in play on it.
  int hooksAfter = 0;
  for (const auto& line : run.trace) {
    if (line["event"] == "Ball.OnConnectNode" && line["frame"] > revive["frame"]) ++hooksAfter;
  }
  EXPECT_EQ(hooksAfter, 1) << "the revived ball caught no node";
  EXPECT_EQ(run.Count("Game.ResetCamera"), 1) << "the revived ball fell again";

  // The restart lowers the difficulty, and the line's reach follows the stored value.
  json reach;
  for (const auto& line : run.trace) {
    if (line["event"] == "Ball.SetBallLineMaxLength" && line["frame"] == revive["frame"]) reach = line["payload"];
  }
  ASSERT_TRUE(reach.is_number()) << "no new line reach at the revive";
  const json store = runner->Store();
  const double difficulty = StoredInt(store, "GameDataManager.CurrentAdjustedValue", 0) / 100.0;
  EXPECT_NEAR(reach.get<double>(), 0.76 + (1 - difficulty) * 0.74, 1e-4) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 3) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 4) << store.dump(1);
}

// Challenge 2: the same fall loses the challenge; the fail panel's event carries the reason
// and the continues so far, nothing is restarted and no failure is counted.
TEST_F(LaunchPad, AChallengeFallHighUpLosesTheLevelWithoutCountingAFailure) {
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = Play("--challenge 2 --frames 1500 --until Game.Fail");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Fail"), 1) << "the ball did not fall from high up";
  const json fail = run.First("Game.Fail")["payload"];
  EXPECT_EQ(fail["FailReason"], 0) << fail.dump();  // BallFarFromNode
  EXPECT_EQ(fail["ContinueCount"], 0) << fail.dump();
  EXPECT_EQ(run.Count("Game.ContinueDirectly"), 0);
  EXPECT_EQ(run.Count("Game.ResetCamera"), 0) << "a challenge is never restarted on the spot";
  EXPECT_EQ(run.Count("Game.InitSkipButton"), 0);
  EXPECT_EQ(run.Count("Game.Win"), 0);
  long long lastTouch = -1;
  for (const auto& line : run.trace) {
    if (line["event"] == "Edge.BallTouchBottomEdge") lastTouch = line["frame"];
  }
  ASSERT_GE(lastTouch, 0);
  EXPECT_GE(run.FirstFrame("Game.Fail") - lastTouch, 60) << "the ball must stay out for a second";
  EXPECT_EQ(StoredInt(runner->Store(), kFailCount, 0), 2) << "failures are counted for level mode only";
}

// ---- challenge best times -------------------------------------------------------------------

struct BestTimeCase {
  const char* name;
  const char* stored;  // nullptr: no best time yet
  bool newBest;
};

void PrintTo(const BestTimeCase& c, std::ostream* os) { *os << c.name; }

class ChallengeBestTime : public LaunchPad, public ::testing::WithParamInterface<BestTimeCase> {};

TEST_P(ChallengeBestTime, AWinKeepsTheBetterTimeWithTwoDecimals) {
  constexpr const char* kBest = "GameDataManager.ChallengeBestPre-3";
  const BestTimeCase& c = GetParam();
  if (c.stored) {
    ASSERT_TRUE(runner->Set(kBest, c.stored));
  }
  ASSERT_TRUE(runner->Set(kNextLevel, "7"));
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = Play("--challenge 3 --frames 900 --until Game.Win");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1) << "the pad did not carry the ball to the destination";
  EXPECT_EQ(run.First("Analytics.LevelComplete")["payload"], "3");
  EXPECT_EQ(run.Count("Game.RefreshChallengeItems"), 1);
  EXPECT_EQ(run.Count("Game.NewScoreInChallenge"), c.newBest ? 1 : 0);

  double usedTime = -1;
  for (const auto& line : run.trace) {
    if (line["event"] == "Game.UpdateUsedTime") usedTime = line["payload"];
  }
  const json store = runner->Store();
  ASSERT_TRUE(store.contains(kBest) && store[kBest].is_string()) << store.dump(1);
  const std::string best = store[kBest];
  if (c.newBest) {
    ASSERT_GT(usedTime, 0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2f", usedTime);
    EXPECT_EQ(best, expected);
  } else {
    EXPECT_EQ(best, c.stored);
  }
  // A challenge win leaves level-mode progress alone.
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 7);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 2);
}

// The pad takes a few seconds; 99.99 is slower and 0.50 faster than any run of it.
INSTANTIATE_TEST_SUITE_P(StoredBest, ChallengeBestTime,
                         ::testing::Values(BestTimeCase{"NoneYet", nullptr, true},
                                           BestTimeCase{"NeverFinished", "-1.00", true},
                                           BestTimeCase{"Slower", "99.99", true},
                                           BestTimeCase{"Faster", "0.50", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
