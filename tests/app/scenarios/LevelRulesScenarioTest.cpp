#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "tests/app/scenarios/ScenarioRunner.h"

namespace {

using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;

constexpr const char* kNextLevel = "GameDataManager.NextLevel";
constexpr const char* kFailCount = "GameDataManager.CurrentLevelFailCount";
constexpr const char* kSkinStoreRedPoint = "GameDataManager.ShowSkinStoreRedPoint";

// A key that was never written reads as its default, so a missing key counts as the fallback.
int StoredInt(const nlohmann::json& store, const std::string& key, int fallback) {
  if (!store.is_object() || !store.contains(key)) return fallback;
  return store[key].is_number_integer() ? store[key].get<int>() : -9999;
}

class LevelRulesScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  std::unique_ptr<ScenarioRunner> runner;
};

// Seed 1 is pinned: the bot wins level 3 with it, and the run is the same every time.
TEST_F(LevelRulesScenario, WinningLevelThreeAdvancesAndLightsTheSkinStoreDot) {
  ASSERT_TRUE(runner->Set(kNextLevel, "3"));
  const ScenarioResult run = runner->Play("--level 3 --autoplay --seed 1 --frames 5400 --until Game.Win");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1) << "the bot did not win level 3 with seed 1";
  EXPECT_EQ(run.Count("Game.Fail"), 0);
  EXPECT_EQ(run.First("Analytics.LevelComplete")["payload"], "3");
  EXPECT_EQ(run.FirstFrame("Analytics.LevelComplete"), run.FirstFrame("Game.Win"));
  EXPECT_LE(run.FirstFrame("Map.ArriveDes"), run.FirstFrame("Game.Win"));
  int basicLevelEvents = 0;
  for (const auto& line : run.trace) {
    if (line["event"] == "Analytics.CommonEvent" && line["payload"] == "Game_FinishBasicLevel-3") ++basicLevelEvents;
  }
  EXPECT_EQ(basicLevelEvents, 1);

  const nlohmann::json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 4) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kSkinStoreRedPoint, 0), 1) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 0) << store.dump(1);
}

// Letting go right after the first hook drops the ball while the camera has not risen: the fall is
// forgiven and the ball comes back, with nothing counted against the player, in either mode.
class EarlyFallScenario : public LevelRulesScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(EarlyFallScenario, IsForgivenAndTheBallComesBack) {
  ASSERT_TRUE(runner->Set(kFailCount, "2"));  // fails from earlier tries must stay as they are
  const ScenarioResult run = runner->Play(std::string(GetParam()) + " --seed 1 --frames 600",
                                          {"@Ball.OnConnectNode +5 tap", "@Game.ContinueDirectly +120 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Ball.OnReleaseConnectedTarget"), 1);
  const long long forgiven = run.FirstFrame("Game.ContinueDirectly");
  ASSERT_GT(forgiven, run.FirstFrame("Ball.OnReleaseConnectedTarget"));
  EXPECT_EQ(run.Count("Game.Fail"), 0);
  EXPECT_EQ(run.Count("Game.ResetCamera"), 0) << "an early fall is not a restart";
  EXPECT_EQ(run.Count("Game.InitSkipButton"), 0);
  EXPECT_EQ(run.FirstFrame("Game.Continue"), forgiven) << "the HUD answers the forgiven fall at once";
  EXPECT_GE(run.FirstFrame("Game.MakeBottomObstaclesFall"), forgiven);

  // Back in play: the ball rises into the view again and falls through the bottom edge once more.
  long long touchesAfter = 0;
  for (const auto& line : run.trace) {
    if (line["event"] == "Edge.BallTouchBottomEdge" && line["frame"].get<long long>() > forgiven) ++touchesAfter;
  }
  EXPECT_GE(touchesAfter, 1);

  EXPECT_EQ(StoredInt(runner->Store(), kFailCount, 0), 2);
}

INSTANTIATE_TEST_SUITE_P(BothModes, EarlyFallScenario, ::testing::Values("--level 1", "--challenge 1"));

// Seed 1 is pinned: on level 5 the bot misses a node well above the first screen after 13 s.
TEST_F(LevelRulesScenario, ALevelModeFallHighUpRestartsFromTheBottomAndCountsAFailure) {
  ASSERT_TRUE(runner->Set(kNextLevel, "5"));
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = runner->Play("--level 5 --autoplay --seed 1 --frames 1200 --until Game.SetFingerAni");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.ResetCamera"), 1) << "the bot did not fall high up on level 5 with seed 1";
  EXPECT_EQ(run.Count("Game.Fail"), 0) << "a level-mode fall is no loss";
  EXPECT_EQ(run.Count("Game.ContinueDirectly"), 0);
  const nlohmann::json reset = run.First("Game.ResetCamera");
  EXPECT_EQ(run.FirstFrame("Game.InitSkipButton"), reset["frame"]) << "a counted restart offers the skip at once";

  // Half a second of game time later the ball is thrown in again from the bottom.
  const nlohmann::json revive = run.First("Ball.ReviveFromStartPosition");
  ASSERT_TRUE(revive.is_object());
  EXPECT_NEAR(revive["time"].get<double>() - reset["time"].get<double>(), 0.5, 1.0 / 60);
  const nlohmann::json finger = run.First("Game.SetFingerAni");
  EXPECT_EQ(finger["frame"], revive["frame"]);
  EXPECT_EQ(finger["payload"], true);

  // The restart lowers the difficulty, and the line's reach follows the stored value.
  nlohmann::json reach;
  for (const auto& line : run.trace) {
    if (line["event"] == "Ball.SetBallLineMaxLength" && line["frame"] == revive["frame"]) reach = line["payload"];
  }
  ASSERT_TRUE(reach.is_number()) << "no new line reach at the revive";
  const nlohmann::json store = runner->Store();
  const double difficulty = StoredInt(store, "GameDataManager.CurrentAdjustedValue", 0) / 100.0;
  EXPECT_NEAR(reach.get<double>(), 0.76 + (1 - difficulty) * 0.74, 1e-4) << store.dump(1);

  EXPECT_EQ(StoredInt(store, kFailCount, 0), 3) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 5) << store.dump(1);
}

// Seed 1 is pinned: the bot climbs challenge 1 for half a minute and then misses, high in the level.
TEST_F(LevelRulesScenario, AChallengeFallHighUpLosesTheLevelWithoutCountingAFailure) {
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = runner->Play("--challenge 1 --autoplay --seed 1 --frames 2400 --until Game.Fail");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Fail"), 1) << "the bot did not fall on challenge 1 with seed 1";
  const nlohmann::json fail = run.First("Game.Fail")["payload"];
  EXPECT_EQ(fail["FailReason"], 0) << fail.dump();  // BallFarFromNode
  EXPECT_EQ(fail["ContinueCount"], 0) << fail.dump();
  EXPECT_EQ(run.Count("Game.ContinueDirectly"), 0);
  EXPECT_EQ(run.Count("Game.ResetCamera"), 0) << "a challenge is never restarted on the spot";
  EXPECT_EQ(run.Count("Game.InitSkipButton"), 0);
  EXPECT_EQ(run.Count("Game.Win"), 0);
  // The fall is detected only after the ball has stayed below the bottom edge for a while.
  long long lastTouch = -1;
  for (const auto& line : run.trace) {
    if (line["event"] == "Edge.BallTouchBottomEdge") lastTouch = line["frame"];
  }
  ASSERT_GE(lastTouch, 0);
  EXPECT_GE(run.FirstFrame("Game.Fail") - lastTouch, 60);
  // Failures are counted for level mode only.
  EXPECT_EQ(StoredInt(runner->Store(), kFailCount, 0), 2);
}

// Seed 2 is pinned: the bot finishes challenge 9 in about 31.4 s of game time.
struct BestTimeCase {
  const char* name;
  const char* stored;  // nullptr: no best time yet
  bool newBest;
};

void PrintTo(const BestTimeCase& c, std::ostream* os) { *os << c.name; }

class ChallengeBestTimeScenario : public LevelRulesScenario, public ::testing::WithParamInterface<BestTimeCase> {};

TEST_P(ChallengeBestTimeScenario, AWinKeepsTheBetterTimeWithTwoDecimals) {
  constexpr const char* kBest = "GameDataManager.ChallengeBestPre-9";
  const BestTimeCase& c = GetParam();
  if (c.stored) {
    ASSERT_TRUE(runner->Set(kBest, c.stored));
  }
  ASSERT_TRUE(runner->Set(kNextLevel, "7"));
  ASSERT_TRUE(runner->Set(kFailCount, "2"));
  const ScenarioResult run = runner->Play("--challenge 9 --autoplay --seed 2 --frames 2400 --until Game.Win");
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.Win"), 1) << "the bot did not win challenge 9 with seed 2";
  EXPECT_EQ(run.First("Analytics.LevelComplete")["payload"], "9");
  EXPECT_EQ(run.Count("Game.RefreshChallengeItems"), 1);
  EXPECT_EQ(run.Count("Game.NewScoreInChallenge"), c.newBest ? 1 : 0);

  double usedTime = -1;
  for (const auto& line : run.trace) {
    if (line["event"] == "Game.UpdateUsedTime") usedTime = line["payload"];
  }
  const nlohmann::json store = runner->Store();
  ASSERT_TRUE(store.contains(kBest)) << store.dump(1);
  ASSERT_TRUE(store[kBest].is_string()) << store.dump(1);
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

INSTANTIATE_TEST_SUITE_P(StoredBest, ChallengeBestTimeScenario,
                         ::testing::Values(BestTimeCase{"NoneYet", nullptr, true}, BestTimeCase{"NeverFinished", "-1.00", true},
                                           BestTimeCase{"Slower", "99.99", true}, BestTimeCase{"Faster", "10.00", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
