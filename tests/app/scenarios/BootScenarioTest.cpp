// The boot from launch, run by the real binary without a window: what the host hears and in
// which order, retention across calendar days, the language from the device's locale, the
// description screens of the scene changes (cycling on across a restart) and the moment the
// boot leaves for the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"

namespace hookline::scenarios {
namespace {

// Lines of the console that follow `marker`, in order, up to the end of each line.
std::vector<std::string> After(const std::string& output, const std::string& marker) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const auto at = line.find(marker);
    if (at != std::string::npos) found.push_back(line.substr(at + marker.size()));
  }
  return found;
}

std::vector<std::string> Payloads(const ScenarioResult& run, const std::string& event) {
  std::vector<std::string> payloads;
  for (const auto& line : run.trace) {
    if (line.is_object() && line["event"] == event && line["payload"].is_string()) payloads.push_back(line["payload"]);
  }
  return payloads;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(BootScenario, TheHostHearsTheOpeningThenInitRadThenSetupAndNothingElseDuringTheBoot) {
  ScenarioRunner runner("boot-host-order");
  const ScenarioResult run = runner.Play("--frames 30");
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(After(run.output, "Host message sent: "),
            (std::vector<std::string>{"Analytics.CommonEvent,Game_Open", "Ads.InitRAD,", "Game.Setup,"}));
}

TEST(BootScenario, RetentionIsReportedOnTheDayAfterTheFirstLaunchOnly) {
  ScenarioRunner runner("boot-retention");
  struct Launch {
    const char* start;
    bool reported;
  };
  const Launch launches[] = {
      {"2026-12-31T23:50:00", false},  // the first launch stores its date
      {"2027-01-01T08:00:00", true},   // the next calendar day
      {"2027-01-01T21:00:00", true},   // again on that day
      {"2027-01-02T08:00:00", false},  // two days on
  };
  for (const Launch& launch : launches) {
    const ScenarioResult run = runner.Play("--frames 5 --start-time " + std::string(launch.start));
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Has(Payloads(run, "Analytics.CommonEvent"), "Retention_1_Day"), launch.reported) << launch.start;
  }
  EXPECT_EQ(runner.Store()["GameDataManager.FirstOpenDate"], "2026-12-31");
}

// The device's locale comes from the environment the binary inherits.
class Locale {
 public:
  explicit Locale(const char* locale) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      ::setenv(name, locale, 1);
    }
    ::unsetenv("SDL_PREFERRED_LOCALES");
  }
  ~Locale() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i]) {
        ::setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(kNames[i]);
      }
    }
  }

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(BootScenario, TheDeviceLocaleChoosesOneOfTheGamesThreeLanguages) {
  struct Case {
    const char* locale;
    const char* stored;
  };
  const Case cases[] = {
      {"zh_TW.UTF-8", "Chinese"}, {"zh_CN.UTF-8", "Chinese"}, {"pt_BR.UTF-8", "Portuguese"},
      {"de_DE.UTF-8", "English"}, {"en_GB.UTF-8", "English"},
  };
  for (const Case& c : cases) {
    ScenarioRunner runner(std::string("boot-locale-") + c.locale);
    {
      Locale locale(c.locale);
      ASSERT_EQ(runner.Play("--frames 3").code, 0);
    }
    EXPECT_EQ(runner.Store()["GameDataManager.Language"], c.stored) << c.locale;
  }
}

TEST(BootScenario, TheBootLeavesForTheMenuOnTheFrameAfterOneSecondOfFrames) {
  ScenarioRunner runner("boot-one-second");
  const ScenarioResult run = runner.Play("--frames 90");
  ASSERT_EQ(run.code, 0) << run.output;
  // Frames 0 to 59 fill the bar; frame 60 asks for the menu, which opens at its end, so the
  // menu's first frame is 61.
  EXPECT_EQ(run.FirstFrame("Sound.AlterVolume"), 61);
  const ScenarioResult shorter = runner.Play("--frames 61");
  EXPECT_EQ(shorter.Count("Sound.AlterVolume"), 0) << "the menu is not open before frame 61";
}

// Menu to game, game to menu (through the pause dialog's quit), menu to game, game to menu.
// Each click waits until the transition's cover has opened again (1 s after the load, then
// 0.33 s): the menu says it is open with the volume, a level with its start.
const std::vector<std::string> kFourChanges{
    "@Sound.AlterVolume +100 click StartCanvas/PlayButton",
    "@Analytics.LevelStart +100 click Canvas/HUD/PauseButton",
    "@Sound.CommonClick +20 click Canvas/PauseDialog/QuitButton",
    "@Sound.AlterVolume +100 click StartCanvas/PlayButton",
    "@Analytics.LevelStart +100 click Canvas/HUD/PauseButton",
    "@Sound.CommonClick +20 click Canvas/PauseDialog/QuitButton",
    "@Sound.AlterVolume +10 quit",
};

// Level 7 is a reward level: on the way into it the reward screen shows, on the way back to
// the menu none. An ordinary level (3) shows none either way.
TEST(BootScenario, SceneChangesShowADescriptionOnlyOnTheWayIntoALevelOfItsKind) {
  ScenarioRunner runner("boot-game-des");
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "7"));
  // The level's banner holds the pause button for 2.3 s.
  std::vector<std::string> changes = kFourChanges;
  for (std::string& line : changes) {
    const auto at = line.find("@Analytics.LevelStart +100");
    if (at != std::string::npos) line.replace(at, 26, "@Analytics.LevelStart +180");
  }
  const ScenarioResult reward = runner.Play("--frames 3000", changes);
  ASSERT_EQ(reward.code, 0) << reward.output;
  EXPECT_EQ(reward.Count("Analytics.LevelStart"), 2);
  EXPECT_EQ(After(reward.output, "Loading: description screen "),
            (std::vector<std::string>{"2 for Game", "2 for Game"}));
  ASSERT_TRUE(runner.Set("GameDataManager.NextLevel", "3"));
  const ScenarioResult common = runner.Play("--frames 3000", kFourChanges);
  ASSERT_EQ(common.code, 0) << common.output;
  EXPECT_EQ(common.Count("Analytics.LevelStart"), 2);
  EXPECT_EQ(After(common.output, "Loading: description screen "), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace hookline::scenarios
