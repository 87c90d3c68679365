#include <gtest/gtest.h>

#include <memory>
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

  const nlohmann::json store = runner->Store();
  EXPECT_EQ(StoredInt(store, kNextLevel, 1), 4) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kSkinStoreRedPoint, 0), 1) << store.dump(1);
  EXPECT_EQ(StoredInt(store, kFailCount, 0), 0) << store.dump(1);
}

// Letting go right after the first hook drops the ball while the camera has not risen: the fall is
// forgiven and the ball comes back, with nothing counted against the player.
TEST_F(LevelRulesScenario, AnEarlyFallOnLevelOneIsForgivenAndTheBallComesBack) {
  ASSERT_TRUE(runner->Set(kFailCount, "2"));  // fails from earlier tries must stay as they are
  const ScenarioResult run =
      runner->Play("--level 1 --seed 1 --frames 600", {"@Ball.OnConnectNode +5 tap", "@Game.ContinueDirectly +120 quit"});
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

}  // namespace
