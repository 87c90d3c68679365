// The beginner lessons on the real game, played from scripts: level 2 from closing its lesson
// through the perfect tap to the win, and level 1 through both of its helps. Every pause at
// time scale 0 is tapped through on the top input layer, and the game's clock then runs again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"

namespace {

using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;

// The game time of the ball's report in a frame; -1 when there is none.
double TimeAt(const ScenarioResult& run, long long frame) {
  for (const auto& line : run.trace) {
    if (line["frame"].get<long long>() == frame) return line["time"].get<double>();
  }
  return -1;
}

// From the frame `from` to `to`, the game clock stood still; from `to` on, it runs again.
void ExpectPausedBetween(const ScenarioResult& run, long long from, long long to, const char* what) {
  ASSERT_GT(to, from + 2) << what;
  const double frozen = TimeAt(run, from + 1);
  EXPECT_NEAR(TimeAt(run, to - 1), frozen, 1e-6) << what << ": the game stood while it waited";
  // Ten frames on (the level-2 release wins soon after), the clock ran at full speed.
  EXPECT_NEAR(TimeAt(run, to + 11) - TimeAt(run, to + 1), 10.0 / 60.0, 0.005)
      << what << ": time scale 1 again after the tap";
}

class TutorialsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(TutorialsScenario, LevelTwoFromItsLessonThroughThePerfectTapToTheWin) {
  ASSERT_TRUE(runner->Set("GameDataManager.NextLevel", "2"));
  const ScenarioResult run = runner->Play("--level 2 --seed 1 --frames 2400 --until Game.Win",
                                          {"@Game.InitTutorials +30 click Canvas/TutorialForPerfect/OKButton",
                                           "@Game.WaitPerfectTap +20 click Canvas/TopInputLayer"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.PreparePerfectTap"), 1) << "the lesson's OK starts the exercise";
  EXPECT_GT(run.FirstFrame("Game.PreparePerfectTap"), run.FirstFrame("Game.InitTutorials") + 30);
  ASSERT_EQ(run.Count("Game.WaitPerfectTap"), 1);
  const long long wait = run.FirstFrame("Game.WaitPerfectTap");
  const long long release = run.FirstFrame("Ball.OnReleaseConnectedTarget");
  ASSERT_GT(release, wait) << "the ball waits for the tap";
  ExpectPausedBetween(run, wait, release, "the perfect tap");
  EXPECT_EQ(run.Count("Ball.OnReleaseConnectedTarget"), 1) << "one release carries the ball up";
  EXPECT_EQ(run.Count("Game.Win"), 1);
  EXPECT_EQ(run.Count("Game.Fail"), 0);
}

TEST_F(TutorialsScenario, LevelOneThroughTheWrongDirectionHelpAndTheLineRangeReminder) {
  ASSERT_TRUE(runner->Set("GameDataManager.NextLevel", "1"));
  // Seed 1: the first hook already lifts the ball above 1.5, so letting go of it brings the
  // reminder; after it, letting go low down right after a hook brings the wrong-direction help.
  const std::vector<std::string> script{
      "@Game.InitTutorials +30 click Canvas/TutorialTextForNewPlayer/OKButton",
      "@Game.SetFingerAni +30 tap",  // the lesson's OK shows the finger; then let go
      "@Game.ShowTutorialForLineRangeDialog +30 click Canvas/TutorialForLineRange/OKButton",
      "@Game.SetFingerAni +30 click Canvas/TopInputLayer",  // the reminder's OK shows the finger
      "@Ball.OnConnectNode +5 tap",
      "@Game.ShowTopInputLayer +20 click Canvas/TopInputLayer",
  };
  const ScenarioResult run = runner->Play("--level 1 --seed 1 --frames 2400", script);
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_GE(run.Count("Game.ShowTopInputLayer"), 1) << "the wrong-direction help paused the game";
  const long long help = run.FirstFrame("Game.ShowTopInputLayer");
  long long resumed = -1;
  for (const auto& line : run.trace) {
    if (line["frame"].get<long long>() > help && line["event"] == "Ball.OnAction") {
      resumed = line["frame"];
      break;
    }
  }
  ExpectPausedBetween(run, help, resumed, "the wrong-direction help");
  EXPECT_EQ(run.Count("Game.SetFingerAni") >= 2, true) << "the finger shows with the help and goes with the tap";

  ASSERT_EQ(run.Count("Game.ShowTutorialForLineRangeDialog"), 1) << "the reminder came";
  const long long remind = run.FirstFrame("Game.ShowTutorialForLineRangeDialog");
  long long after = -1;
  for (const auto& line : run.trace) {
    if (line["frame"].get<long long>() > remind && line["event"] == "Ball.OnAction") {
      after = line["frame"];
      break;
    }
  }
  ExpectPausedBetween(run, remind, after, "the line-range reminder");
  EXPECT_EQ(run.Count("Game.Fail"), 0);
}

}  // namespace
