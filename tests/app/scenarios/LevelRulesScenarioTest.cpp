#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CaseName.h"
#include "tests/app/scenarios/ScenarioRunner.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;

constexpr const char* kFailCount = "GameDataManager.CurrentLevelFailCount";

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

// Letting go right after the first hook drops the ball while the camera has not risen: the fall is
// forgiven and the ball comes back, with nothing counted against the player, in either mode. It
// is thrown in from under the view and rises only about two units, so it must find a hook in the
// lower half of the first screen (the approach under every map): one tap on the way up hooks it,
// and the level goes on from there instead of forgiving the same fall for ever.
class EarlyFallScenario : public LevelRulesScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(EarlyFallScenario, IsForgivenAndTheBallComesBack) {
  ASSERT_TRUE(runner->Set(kFailCount, "2"));  // fails from earlier tries must stay as they are
  const ScenarioResult run =
      runner->Play(std::string(GetParam()) + " --seed 1 --frames 900",
                   {"@Ball.OnConnectNode +5 tap", "@Game.Continue +25 tap", "@Ball.OnConnectNode +240 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Ball.OnReleaseConnectedTarget"), 1);
  ASSERT_EQ(run.Count("Game.ContinueDirectly"), 1) << "the revived ball fell again";
  const long long forgiven = run.FirstFrame("Game.ContinueDirectly");
  ASSERT_GT(forgiven, run.FirstFrame("Ball.OnReleaseConnectedTarget"));
  EXPECT_EQ(run.Count("Game.Fail"), 0);
  EXPECT_EQ(run.Count("Game.ResetCamera"), 0) << "an early fall is not a restart";
  EXPECT_EQ(run.Count("Game.InitSkipButton"), 0);
  EXPECT_EQ(run.FirstFrame("Game.Continue"), forgiven) << "the HUD answers the forgiven fall at once";
  EXPECT_GE(run.FirstFrame("Game.MakeBottomObstaclesFall"), forgiven);

  // Back in play: the revived ball hooks a node and hangs on it, with the used time running on.
  long long hookedAgain = -1;
  int playingFramesAfter = 0;
  for (const auto& line : run.trace) {
    const long long frame = line["frame"];
    if (line["event"] == "Ball.OnConnectNode" && frame > forgiven && hookedAgain < 0) hookedAgain = frame;
    if (line["event"] == "Game.UpdateUsedTime" && hookedAgain >= 0 && frame > hookedAgain) ++playingFramesAfter;
  }
  ASSERT_GT(hookedAgain, forgiven) << "the revived ball caught no node";
  EXPECT_GE(playingFramesAfter, 200) << "the level stopped playing";

  EXPECT_EQ(StoredInt(runner->Store(), kFailCount, 0), 2);
}

INSTANTIATE_TEST_SUITE_P(BothModes, EarlyFallScenario, ::testing::Values("--level 3", "--challenge 1"),
                         [](const auto& p) {
                           return CaseName(p.param);
                         });  // level 1 opens with a lesson that takes the taps

}  // namespace
