// The start menu from launch, run by the real binary without a window: play past the last
// level, the sound switch, the rating dialog offered once after level 10, and the bot pressing
// play by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"

namespace hookline::scenarios {
namespace {

constexpr const char* kNotClickable = "nothing clickable at '";

std::vector<nlohmann::json> Payloads(const ScenarioResult& run, const std::string& event) {
  std::vector<nlohmann::json> payloads;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == event) payloads.push_back(line["payload"]);
  }
  return payloads;
}

// Clicks on a hidden control are warned about; a shown one is pressed quietly.
int Refusals(const ScenarioResult& run, const std::string& path) {
  const std::string warning = kNotClickable + path + "'";
  int count = 0;
  for (auto at = run.output.find(warning); at != std::string::npos; at = run.output.find(warning, at + 1)) ++count;
  return count;
}
bool Refused(const ScenarioResult& run, const std::string& path) { return Refusals(run, path) > 0; }

// The menu's first frame is 61 (after the boot's second); its show animations take 0.2 s, so
// clicks from frame 100 on meet a settled menu. Later lines give their frames.
constexpr const char* kInMenu = "100 ";

TEST(MenuScenario, PlayPastTheLastLevelOpensTheAllLevelsDoneDialogAndStaysInTheMenu) {
  ScenarioRunner runner("menu-all-done");
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "100000"));
  ASSERT_TRUE(runner.Set("GameDataManager.EvaluationDialogOffered", "1")) << "the rating would cover the menu";
  const ScenarioResult run = runner.Play(
      "--frames 400", {
                          std::string(kInMenu) + "click StartCanvas/ExpectMoreLevels/OkButton",  // not open yet
                          "110 click StartCanvas/PlayButton",
                          "150 click StartCanvas/ExpectMoreLevels/OkButton",
                      });
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(Refusals(run, "StartCanvas/ExpectMoreLevels/OkButton"), 1) << "shown by play, not before";
  EXPECT_EQ(run.Count("Analytics.LevelStart"), 0) << "no level is loaded";
  // The canvas buttons slide in with the menu, out on play (and for the dialog), and in again
  // once the dialog is closed.
  for (const char* event : {"GlobalCanvas.SetBallSkinStoreButtonVisiable", "Game.SetChallengeButtonVisiable"}) {
    const auto shown = Payloads(run, event);
    ASSERT_GE(shown.size(), 3u) << event;
    EXPECT_EQ(shown.front(), true) << event;
    EXPECT_EQ(shown[1], false) << event;
    EXPECT_EQ(shown.back(), true) << event;
  }
  // The play button and the dialog's OK make the click sound; the refused first OK does not.
  EXPECT_EQ(run.Count("Sound.CommonClick"), 2);
}

TEST(MenuScenario, PlayOpensTheGameSceneWithTheNextLevel) {
  ScenarioRunner runner("menu-play");
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "4"));
  const ScenarioResult run = runner.Play(
      "--frames 600", {std::string(kInMenu) + "click StartCanvas/PlayButton", "@Analytics.LevelStart +1 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Analytics.LevelStart"), 1);
  EXPECT_EQ(run.First("Analytics.LevelStart")["payload"], "4");
}

TEST(MenuScenario, TheSoundSwitchSendsZeroThenAHundredAndIsSaved) {
  ScenarioRunner runner("menu-sound");
  const ScenarioResult run = runner.Play("--frames 600", {
                                                             std::string(kInMenu) + "click StartCanvas/SettingsButton",
                                                             "130 click StartCanvas/SettingsDialog/SoundButton",
                                                             "140 click StartCanvas/SettingsDialog/SoundButton",
                                                             "150 click StartCanvas/SettingsDialog/SoundButton",
                                                             "160 quit",
                                                         });
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(Payloads(run, "Sound.AlterVolume"), (std::vector<nlohmann::json>{100, 0, 100, 0}));
  EXPECT_EQ(runner.Store()["GameDataManager.IsSoundOn"], 0);
  // The next launch's menu starts silent.
  const ScenarioResult next = runner.Play("--frames 70");
  EXPECT_EQ(Payloads(next, "Sound.AlterVolume"), (std::vector<nlohmann::json>{0}));
}

// Saved with the other settings; the next level reads them: with reduced motion its perfect
// neither flashes nor kicks (FeedbackEffects has the level's side), without the ghost a
// challenge shows none (ChallengeGhost).
TEST(MenuScenario, TheWordedSwitchesAreSavedAndReadBack) {
  struct Case {
    const char* button;
    const char* key;
    int first;  // after the first click; the default is the other
  };
  for (const Case& c : {Case{"ReducedMotionButton", "GameDataManager.IsReducedMotionOn", 1},
                        Case{"GhostButton", "GameDataManager.IsGhostOn", 0}}) {
    SCOPED_TRACE(c.button);
    ScenarioRunner runner("menu-switch");
    const std::vector<std::string> toggle{
        std::string(kInMenu) + "click StartCanvas/SettingsButton",
        std::string("130 click StartCanvas/SettingsDialog/") + c.button,
        "160 quit",
    };
    const ScenarioResult run = runner.Play("--frames 600", toggle);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(runner.Store()[c.key], c.first);
    const ScenarioResult again = runner.Play("--frames 600", toggle);
    ASSERT_EQ(again.code, 0) << again.output;
    EXPECT_EQ(runner.Store()[c.key], 1 - c.first);
  }
}

TEST(MenuScenario, EscapeClosesTheSettingsDialog) {
  ScenarioRunner runner("menu-escape");
  const ScenarioResult run =
      runner.Play("--frames 600", {
                                      std::string(kInMenu) + "click StartCanvas/SettingsButton",
                                      "130 key escape",
                                      "170 click StartCanvas/SettingsDialog/SoundButton",  // closed: refused
                                      "180 quit",
                                  });
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(Refused(run, "StartCanvas/SettingsDialog/SoundButton")) << run.output;
  EXPECT_EQ(run.Count("Sound.AlterVolume"), 1) << "only the menu's own";
}

TEST(MenuScenario, TheRatingIsOfferedOnceAfterLevelTenAndFiveStarsOpenTheStore) {
  ScenarioRunner runner("menu-rating");
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "11"));
  const ScenarioResult run =
      runner.Play("--frames 600", {
                                      std::string(kInMenu) + "click StartCanvas/EvaluationDialog/Star2",
                                      "110 click StartCanvas/EvaluationDialog/Star4",
                                      "120 click StartCanvas/EvaluationDialog/SubmitButton",
                                      "160 quit",
                                  });
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(run.output.find(kNotClickable), std::string::npos) << run.output;
  const auto analytics = Payloads(run, "Analytics.CommonEvent");
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), "Review_5_Stars"), analytics.end());
  EXPECT_NE(run.output.find("open link market://details?id=com.hookline.game"), std::string::npos);

  const ScenarioResult again =
      runner.Play("--frames 200", {std::string(kInMenu) + "click StartCanvas/EvaluationDialog/Star0"});
  EXPECT_TRUE(Refused(again, "StartCanvas/EvaluationDialog/Star0")) << "offered once only";
}

TEST(MenuScenario, TheRatingWaitsForLevelTenAndFourStarsDoNotOpenTheStore) {
  ScenarioRunner runner("menu-rating-four");
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "10"));
  const ScenarioResult early =
      runner.Play("--frames 200", {std::string(kInMenu) + "click StartCanvas/EvaluationDialog/Star0"});
  EXPECT_TRUE(Refused(early, "StartCanvas/EvaluationDialog/Star0")) << "level 10 is not won yet";
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "11"));
  const ScenarioResult run =
      runner.Play("--frames 600", {
                                      std::string(kInMenu) + "click StartCanvas/EvaluationDialog/Star3",
                                      "110 click StartCanvas/EvaluationDialog/SubmitButton",
                                      "150 click StartCanvas/EvaluationDialog/Star0",  // closed after the submit
                                  });
  const auto analytics = Payloads(run, "Analytics.CommonEvent");
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), "Review_4_Stars"), analytics.end());
  EXPECT_EQ(run.output.find("open link "), std::string::npos);
  EXPECT_TRUE(Refused(run, "StartCanvas/EvaluationDialog/Star0"));
}

TEST(MenuScenario, TheBotPressesPlayInTheMenuAndALevelStarts) {
  ScenarioRunner runner("menu-autoplay");
  const ScenarioResult run = runner.Play("--autoplay --seed 3 --frames 900", {"@Analytics.LevelStart +1 quit"});
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Analytics.LevelStart"), 1) << "from the menu into level 1";
  EXPECT_GT(run.FirstFrame("Analytics.LevelStart"), 61);
}

}  // namespace
}  // namespace hookline::scenarios

namespace hookline::scenarios {
namespace {

// Esc in a level: pause, then resume; the window losing focus pauses a level being played.
// Each press goes through the on-screen button, which makes the click sound.
TEST(DesktopKeysScenario, EscapePausesAndResumesAndLosingFocusPauses) {
  ScenarioRunner runner("keys-in-level");
  const ScenarioResult run =
      runner.Play("--level 3 --frames 900", {
                                                "@Analytics.LevelStart +60 key escape",   // pause
                                                "@Sound.CommonClick +30 key escape",      // resume
                                                "@Sound.CommonClick +30 key focus-lost",  // pause again
                                                "@Sound.CommonClick +30 key focus-lost",  // already paused: nothing
                                            });
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(run.Count("Sound.CommonClick"), 3) << run.output;
  EXPECT_EQ(run.output.find("nothing clickable"), std::string::npos) << run.output;
}

// Level 1: space closes the lesson; the first let-go brings the wrong-direction help, which
// freezes the level. Esc then pauses, a second Esc resumes into the same frozen help (game
// time stands still until the help's own tap), and that tap hooks.
TEST(DesktopKeysScenario, SpaceClosesALessonAndEscPausesAHelpAndResumesIntoIt) {
  ScenarioRunner runner("keys-in-help");
  const ScenarioResult run =
      runner.Play("--level 1 --frames 320", {
                                                "40 key space",  // the lesson's OK
                                                "120 tap",       // let go: the help freezes the level on the next frame
                                                "140 key escape",  // pause
                                                "180 key escape",  // resume
                                                "230 tap",         // the help's tap
                                            });
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_EQ(run.Count("Game.ShowTopInputLayer"), 1) << run.output;
  EXPECT_EQ(run.Count("Sound.CommonClick"), 3) << "the lesson's OK, pause, resume";
  const double frozenAt = run.First("Game.ShowTopInputLayer")["time"].get<double>();
  std::vector<double> hooks;
  for (const nlohmann::json& line : run.trace) {
    if (line["event"] == "Ball.OnConnectNode") hooks.push_back(line["time"].get<double>());
  }
  ASSERT_EQ(hooks.size(), 2u) << "the first node, then the help's hook";
  EXPECT_DOUBLE_EQ(hooks[1], frozenAt) << "no game time passed during the pause and after the resume";
}

}  // namespace
}  // namespace hookline::scenarios
