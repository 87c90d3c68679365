// A gamepad in the real binary without a window, through SDL's virtual joystick (the script's
// `pad` commands): the highlight walks the start menu, A presses what it is on, Start and B
// pause and resume a level, A taps in play, and the pad may be plugged out and in again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/scenarios/PanelLevels.h"
#include "tests/app/scenarios/ScenarioRunner.h"

namespace hookline::scenarios {
namespace {

// The menu's first frame is 61 and it settles in 0.2 s.
TEST(GamepadScenario, TheHighlightWalksTheStartMenuAndSouthPressesItsButton) {
  struct Case {
    const char* name;
    std::vector<std::string> moves;  // after the pad is plugged in, one every 10 frames from 100
    bool plays;                      // Play pressed (a level starts); else Rate Us (the store opens)
  };
  const Case cases[] = {
      {"the first press shows the highlight on Play", {"down"}, true},
      {"down then up comes back to Play", {"down", "down", "up"}, true},
      {"the stick moves it too", {"stick-down", "stick-down"}, false},
      {"without a highlight south presses the first button", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioRunner runner("gamepad-menu");
    ASSERT_TRUE(runner.Set("GameDataManager.EvaluationDialogOffered", "1"));
    std::vector<std::string> script{"70 pad attach"};
    int frame = 100;
    for (const std::string& move : c.moves) script.push_back(std::to_string(frame += 10) + " pad " + move);
    script.push_back(std::to_string(frame + 10) + " pad south");
    script.push_back(std::to_string(frame + 40) + " quit");
    const ScenarioResult run = runner.Play("--frames 600", script);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.Count("Analytics.LevelStart"), c.plays ? 1 : 0) << run.output;
    EXPECT_EQ(run.output.find("open link market://") != std::string::npos, !c.plays) << run.output;
    EXPECT_EQ(run.output.find("the virtual gamepad cannot"), std::string::npos) << run.output;
  }
}

// Each pause and resume goes through the on-screen button, which makes the click sound.
TEST(GamepadScenario, StartAndEastPauseAndResumeAndSouthTapsInPlay) {
  ScenarioRunner runner("gamepad-level");
  const ScenarioResult run =
      runner.Play("--level 3 --frames 1200",
                  {
                      "1 pad attach",  // the level starts in frame 1
                      "5 pad detach",
                      "10 pad attach",                     // plugged in again: the new one works
                      "61 pad start",                      // pause
                      "@Sound.CommonClick +30 pad start",  // resume
                      "@Sound.CommonClick +30 pad east",   // pause, as Esc
                      "@Sound.CommonClick +30 pad south",  // the first button of the pause dialog: resume
                      "@Sound.CommonClick +30 pad south",  // in play: a tap
                      "@Ball.OnAction +10 quit",
                  });
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(run.Count("Sound.CommonClick"), 4) << run.output;
  const long long lastClick = [&] {
    long long frame = -1;
    for (const auto& line : run.trace) {
      if (line["event"] == "Sound.CommonClick") frame = line["frame"].get<long long>();
    }
    return frame;
  }();
  bool tappedAfter = false;
  for (const auto& line : run.trace) {
    if (line["event"] == "Ball.OnAction" && line["frame"].get<long long>() > lastClick) tappedAfter = true;
  }
  EXPECT_TRUE(tappedAfter) << "south in play throws the rope";
  EXPECT_EQ(run.output.find("nothing clickable"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("the virtual gamepad cannot"), std::string::npos) << run.output;
}

// Challenge 2 of the panel levels falls back from high up; two seconds after the loss the fail
// panel offers a replay beside the video continue and the way to the menu.
TEST(GamepadScenario, OnTheFailPanelSouthReplaysAndTheHighlightReachesTheVideoOffer) {
  struct Case {
    const char* name;
    std::vector<std::string> moves;
    bool replayed;  // else the video continue was pressed
  };
  const Case cases[] = {
      {"south alone takes the free replay", {}, true},
      {"down shows the highlight on the replay", {"down"}, true},
      {"down again moves it to the video continue", {"down", "down"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioRunner runner("gamepad-fail");
    const std::string resources = PanelLevels::Install(runner, std::vector<PanelLevel>(1, PanelLevel{"0", "", false}));
    std::vector<std::string> script{"1 pad attach",
                                    "@Game.Fail +150 pad " + (c.moves.empty() ? std::string("south") : c.moves[0])};
    for (std::size_t i = 1; i < c.moves.size(); ++i) script.push_back("@Ball.UpdatePosition +5 pad " + c.moves[i]);
    if (!c.moves.empty()) script.push_back("@Ball.UpdatePosition +5 pad south");
    script.push_back("@Ball.UpdatePosition +30 quit");
    const ScenarioResult run = runner.Play("--challenge 2 --frames 1500 --seed 1" + resources, script);
    ASSERT_EQ(run.code, 0) << run.output;
    ASSERT_EQ(run.Count("Game.Fail"), 1) << "the ball did not fall back";
    EXPECT_EQ(run.Count("Game.Replay"), c.replayed ? 1 : 0) << run.output;
    EXPECT_EQ(run.Count("Ads.PlayRewardVideo"), c.replayed ? 0 : 1) << run.output;
  }
}

// Challenge 1 of the panel levels is won by itself; its win panel offers the replay first.
TEST(GamepadScenario, OnTheChallengeWinPanelSouthReplaysAndDownLeavesForTheMenu) {
  for (const bool down : {false, true}) {
    SCOPED_TRACE(down ? "down, then south" : "south");
    ScenarioRunner runner("gamepad-win");
    const std::string resources = PanelLevels::Install(runner, std::vector<PanelLevel>(1, PanelLevel{"0", "", false}));
    std::vector<std::string> script{"1 pad attach", std::string("@Game.Win +120 pad ") + (down ? "down" : "south")};
    if (down) script.insert(script.end(), {"@Ball.UpdatePosition +5 pad down", "@Ball.UpdatePosition +5 pad south"});
    script.push_back("@Ball.UpdatePosition +90 quit");
    const ScenarioResult run = runner.Play("--challenge 1 --frames 1500 --seed 1" + resources, script);
    ASSERT_EQ(run.code, 0) << run.output;
    ASSERT_EQ(run.Count("Game.Win"), 1) << "the ball did not arrive";
    EXPECT_EQ(run.Count("Game.Replay"), down ? 0 : 1) << run.output;
    EXPECT_EQ(run.Count("Analytics.LevelStart"), down ? 1 : 2) << "a replay starts the challenge again";
    EXPECT_EQ(run.Count("Game.SetChallengeDialogVisiable") > 0, down) << "the menu opens the challenge dialog again";
  }
}

}  // namespace
}  // namespace hookline::scenarios
