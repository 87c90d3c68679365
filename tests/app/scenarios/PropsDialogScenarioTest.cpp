// The props dialog in the real game: from level 7 on the level waits behind it until play is
// pressed, on a level of the test's own and on the shipped level 8. Its analytics go out as
// it opens, its tutorial covers it the first time only, and a chosen prop reaches the HUD.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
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

const std::string kDialog = "Canvas/SelectPropsDialog/";
const std::string kPlay = kDialog + "PlayButton";
const std::string kOK = kDialog + "Tutorial/OKButton";
const std::string kGuide = kDialog + "GuideItem/ActiveButton";
constexpr const char* kPlayed = "Game.OnClickPlayInSelectPropsDialog";

// Frames of play: the level rules count the used time only while the level is played.
int PlayingFrames(const ScenarioResult& run, long long after) {
  int frames = 0;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == "Game.UpdateUsedTime" && line["frame"].get<long long>() > after) ++frames;
  }
  return frames;
}

std::vector<std::string> AnalyticsFrom(const ScenarioResult& run, long long frame) {
  std::vector<std::string> names;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == "Analytics.CommonEvent" && line["frame"] == frame) {
      names.push_back(line["payload"].get<std::string>());
    }
  }
  return names;
}

class PropsDialogScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Level 7 throws the ball up and lets it fall back: no win while the level waits.
    resources = PanelLevels::Install(*runner, std::vector<PanelLevel>(10, PanelLevel{"0", "", true}));
  }
  std::unique_ptr<ScenarioRunner> runner;
  std::string resources;
};

// The first dialog ever: its tutorial lies over the rows until OK, then play starts level 7.
TEST_F(PropsDialogScenario, LevelSevenWaitsForPlayBehindTheFirstTimeTutorial) {
  ASSERT_TRUE(runner->Set("GameDataManager.NextLevel", "7"));
  const ScenarioResult run =
      runner->Play("--level 7 --seed 1 --frames 400" + resources,
                   {"@Game.ShowSelectPropsDialog +30 click " + kGuide, "@Ball.UpdatePosition +5 click " + kOK,
                    "@Ball.UpdatePosition +5 click " + kPlay, "@Game.UpdateUsedTime +60 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.ShowSelectPropsDialog"), 1);
  const long long shown = run.FirstFrame("Game.ShowSelectPropsDialog");
  EXPECT_EQ(AnalyticsFrom(run, shown),
            (std::vector<std::string>{"UI_Show_SelectPropsDialog", "UI_Show_GuidanceItem_Unlimited",
                                      "UI_Show_SlowItem_Unlimited"}));
  EXPECT_EQ(run.Count("Game.RefreshPropsUseStatus"), 0) << "the tutorial took the tap meant for the guide's row";
  ASSERT_EQ(run.Count(kPlayed), 1) << run.output;
  const long long played = run.FirstFrame(kPlayed);
  EXPECT_GT(played, shown + 40);
  EXPECT_EQ(PlayingFrames(run, 0), PlayingFrames(run, played - 1)) << "nothing is played before play";
  EXPECT_GE(PlayingFrames(run, played - 1), 50) << "the level plays from then on";
  EXPECT_EQ(runner->Store()["GameDataManager.FirstShowSelectPropsDialog"], 0);
}

// Once seen, the tutorial stays away: the dialog's own controls take the taps at once.
TEST_F(PropsDialogScenario, TheTutorialIsShownOnceAndAChosenPropReachesTheGame) {
  ASSERT_TRUE(runner->Set("GameDataManager.NextLevel", "7"));
  ASSERT_TRUE(runner->Set("GameDataManager.FirstShowSelectPropsDialog", "0"));
  const ScenarioResult run = runner->Play("--level 8 --seed 1 --frames 400" + resources,
                                          {"@Game.ShowSelectPropsDialog +30 click " + kGuide,
                                           "@Ball.UpdatePosition +5 click " + kPlay, "@Game.UpdateUsedTime +30 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.RefreshPropsUseStatus"), 1) << run.output;
  EXPECT_EQ(run.First("Game.RefreshPropsUseStatus")["payload"], (json{{"Guide", true}, {"Slow", false}}));
  int guideEvents = 0;
  for (const auto& line : run.trace)
    guideEvents += line["event"] == "Analytics.CommonEvent" && line["payload"] == "UseProps_Guide";
  EXPECT_EQ(guideEvents, 1);
  EXPECT_EQ(run.Count(kPlayed), 1);
  EXPECT_GE(PlayingFrames(run, run.FirstFrame(kPlayed)), 25);
}

// The shipped table's first level with props: a scripted player gets through to play.
TEST_F(PropsDialogScenario, TheShippedLevelEightGetsToPlay) {
  ASSERT_TRUE(runner->Set("GameDataManager.NextLevel", "8"));
  const ScenarioResult run = runner->Play("--level 8 --seed 1 --frames 400",
                                          {"@Game.ShowSelectPropsDialog +30 click " + kOK,
                                           "@Ball.UpdatePosition +5 click " + kPlay, "@Game.UpdateUsedTime +60 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.ShowSelectPropsDialog"), 1);
  ASSERT_EQ(run.Count(kPlayed), 1) << run.output;
  EXPECT_EQ(PlayingFrames(run, 0), PlayingFrames(run, run.FirstFrame(kPlayed) - 1));
  EXPECT_GE(PlayingFrames(run, run.FirstFrame(kPlayed)), 50);
}

}  // namespace
