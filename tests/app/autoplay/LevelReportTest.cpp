// The level report (tools/level_report.py) over the real program: a short run proves the
// first levels and the first challenge winnable by the bot, and a run that cannot win says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

using Output = apptest::ShellRun;

Output RunCommand(const std::string& command) { return apptest::RunShell(command); }

const fs::path kTool = fs::path(HOOKLINE_TEST_DATA_DIR) / ".." / ".." / "tools" / "level_report.py";

class LevelReport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hookline-report-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Output Report(const std::string& options) {
    return RunCommand("python3 " + kTool.string() + " --quiet --binary " + HOOKLINE_BINARY + " --out " + dir_.string() +
                      " " + options);
  }
  nlohmann::json ReadReport() const {
    std::ifstream in(dir_ / "levels.json");
    return nlohmann::json::parse(in, nullptr, false);
  }

  fs::path dir_;
};

TEST_F(LevelReport, TheBotWinsTheFirstLevelsAndChallenge) {
  // Three levels and one challenge with two seeds each make eight runs; at 60 frames a second,
  // 7200 frames are two minutes.
  const Output out = Report("--levels 1-3 --challenges 1 --seeds 1-2 --jobs 4 --frames 7200");
  ASSERT_EQ(out.code, 0) << out.text;
  const nlohmann::json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << out.text;
  ASSERT_EQ(report["levels"].size(), 3u);
  ASSERT_EQ(report["challenges"].size(), 1u);
  EXPECT_TRUE(report["checks"]["never_won"].empty()) << report["checks"].dump();
  for (const auto* group : {&report["levels"], &report["challenges"]}) {
    for (const nlohmann::json& level : *group) {
      SCOPED_TRACE(level["mode"].get<std::string>() + " " + std::to_string(level["number"].get<int>()));
      EXPECT_TRUE(level["won"].get<bool>());
      ASSERT_EQ(level["runs"].size(), 2u);
      // Two seeds are two runs, and each run takes at least one attempt.
      EXPECT_GE(level["attempts"].get<int>(), 2);
      EXPECT_GT(level["seconds_to_win"].get<double>(), 1.0);
      for (const nlohmann::json& run : level["runs"]) EXPECT_FALSE(run["taps"].is_null()) << "no autoplay-result line";
    }
  }
  EXPECT_TRUE(fs::exists(dir_ / "levels.md"));
}

// One second is too short for any level: the report says it was never won and fails.
TEST_F(LevelReport, ALevelNotWonFailsTheReport) {
  const Output out = Report("--levels 1 --seeds 1 --jobs 1 --frames 60");
  // A level that was not won gives exit code 1, and the report is still written and names it; bad
  // options give 2 instead.
  EXPECT_EQ(out.code, 1) << out.text;
  const nlohmann::json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << out.text;
  EXPECT_EQ(report["checks"]["never_won"], nlohmann::json::array({"level 1"}));
  EXPECT_EQ(report["levels"][0]["win_rate"].get<double>(), 0.0);
}

TEST_F(LevelReport, BadOptionsAreNamed) {
  const struct {
    const char* options;
    const char* message;
  } cases[] = {
      {"--levels 5-1", "--levels: '5-1' is not a rising range"},
      {"--levels x", "--levels: 'x' is not a number"},
      {"--seeds 1", "give --levels and/or --challenges"},
  };
  for (const auto& c : cases) {
    const Output out = Report(c.options);
    EXPECT_EQ(out.code, 2) << c.options;
    EXPECT_NE(out.text.find(c.message), std::string::npos) << c.options << ": " << out.text;
  }
}

// Key levels reached without their keys fail, and the fail panel offers a skip for a video
// two seconds before its replay: the bot never takes it, and a run is only won by the win of
// the level under test.
TEST_F(LevelReport, AFailedKeyLevelIsReplayedNeverSkipped) {
  const Output out = Report("--levels 24 --seeds 31-38 --jobs 8 --frames 7200");
  ASSERT_TRUE(out.code == 0 || out.code == 1) << out.text;
  const nlohmann::json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << out.text;
  EXPECT_TRUE(report["checks"]["left_level"].empty()) << report["checks"].dump();
  int failed = 0;
  for (const nlohmann::json& run : report["levels"][0]["runs"]) {
    EXPECT_EQ(run["skips"], 0) << "seed " << run["seed"];
    failed += run["fails"].get<int>();
  }
  EXPECT_GE(failed, 1) << "no run met the fail panel";
}

// Level 1's help for a release in the wrong direction, low in a level started again on the
// spot, used to stop the game after every release and throw back at the hook just left (or
// the one below it). These seeds fall high up and start again on the spot at difficulty 0.5.
TEST_F(LevelReport, TheFirstLevelStartedAgainOnTheSpotIsWon) {
  const Output out = Report("--levels 1 --seeds 45,48 --jobs 2 --frames 14400 --difficulty 0.5");
  ASSERT_TRUE(out.code == 0 || out.code == 1) << out.text;
  const nlohmann::json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << out.text;
  for (const nlohmann::json& run : report["levels"][0]["runs"]) {
    EXPECT_TRUE(run["won"].get<bool>()) << "seed " << run["seed"];
    EXPECT_GE(run["attempts"].get<int>(), 2) << "seed " << run["seed"] << " never started again";
  }
}

const fs::path kGameTool = kTool.parent_path() / "game_report.py";

// A whole game from a fresh store: the bot plays from launch through the menu and the panels,
// level after level, with the difficulty adjustment live; the report follows the levels in
// order with the difficulty at each start, and a game cut short is named as not at the end.
TEST_F(LevelReport, AWholeGameIsFollowedLevelByLevel) {
  const Output out = RunCommand("python3 " + kGameTool.string() + " --binary " + HOOKLINE_BINARY +
                                " --seeds 3 --jobs 1 --frames 30000 --out " + dir_.string());
  EXPECT_EQ(out.code, 1) << out.text;  // 30000 frames do not reach level 60
  std::ifstream in(dir_ / "games.json");
  const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(report.is_object()) << out.text;
  EXPECT_EQ(report["checks"]["not_at_end"], nlohmann::json::array({3}));
  EXPECT_TRUE(report["checks"]["skipped"].empty());
  const nlohmann::json& game = report["games"][0];
  ASSERT_GE(game["levels"].size(), 4u) << out.text;
  EXPECT_GE(game["last_won"].get<int>(), 3);
  for (std::size_t i = 0; i < game["levels"].size(); ++i) {
    const nlohmann::json& level = game["levels"][i];
    EXPECT_EQ(level["level"], static_cast<int>(i) + 1);
    ASSERT_TRUE(level["difficulty"].is_number()) << level.dump();
    EXPECT_GE(level["difficulty"].get<double>(), 0.0);
    EXPECT_LE(level["difficulty"].get<double>(), 1.0);
  }
  EXPECT_EQ(game["levels"][0]["difficulty"], 0.0) << "a new player starts at 0";
  EXPECT_GT(game["levels"][3]["difficulty"].get<double>(), 0.0) << "wins move the difficulty up";
}

// Derived from kTool, which is defined earlier in the same file and so is initialised first.
const fs::path kPartTool = kTool.parent_path() / "part_report.py";

// Parts played one by one as levels of their own, in the kind asked for (a boss arena always
// as a boss level), and the level table estimated from their rates.
TEST_F(LevelReport, PartsAreMeasuredAloneInTheKindAsked) {
  const std::string base =
      "python3 " + kPartTool.string() + " --binary " + HOOKLINE_BINARY + " --seeds 1 --jobs 2 --out " + dir_.string();
  const Output common = RunCommand(base + " --parts 1,25");
  ASSERT_EQ(common.code, 0) << common.text;
  const Output reward = RunCommand(base + " --parts 27 --kind reward");
  ASSERT_EQ(reward.code, 0) << reward.text;
  std::ifstream in(dir_ / "common" / "parts.json");
  const nlohmann::json parts = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(parts.is_object()) << common.text;
  ASSERT_EQ(parts["parts"].size(), 2u);
  EXPECT_EQ(parts["parts"][0]["part"], "1");
  EXPECT_EQ(parts["parts"][0]["played_as"], "common");
  EXPECT_EQ(parts["parts"][1]["played_as"], "boss");
  for (const nlohmann::json& part : parts["parts"]) EXPECT_GE(part["attempts"].get<int>(), 1);
  EXPECT_EQ(parts["parts"][0]["wins"], 1) << common.text;
  std::ifstream rewardIn(dir_ / "reward" / "parts.json");
  const nlohmann::json rewardParts = nlohmann::json::parse(rewardIn, nullptr, false);
  ASSERT_TRUE(rewardParts.is_object()) << reward.text;
  EXPECT_EQ(rewardParts["parts"][0]["played_as"], "reward");
  const Output predicted = RunCommand("python3 " + kPartTool.string() + " --predict " + dir_.string());
  ASSERT_EQ(predicted.code, 0) << predicted.text;
  EXPECT_NE(predicted.text.find("level 7   reward"), std::string::npos) << predicted.text;
  EXPECT_NE(predicted.text.find("not measured"), std::string::npos) << predicted.text;
}

TEST(AutoplayResult, TheBotPrintsItsRecordWhenTheRunEnds) {
  const fs::path data = fs::temp_directory_path() / ("hookline-autoplay-result-" + std::to_string(::getpid()));
  const Output out = RunCommand(std::string(HOOKLINE_BINARY) +
                                " --headless --level 1 --autoplay --seed 3 --frames 240 --data-dir " + data.string());
  fs::remove_all(data);
  ASSERT_EQ(out.code, 0) << out.text;
  const auto at = out.text.find("autoplay-result ");
  ASSERT_NE(at, std::string::npos) << out.text;
  const auto end = out.text.find('\n', at);
  const nlohmann::json record = nlohmann::json::parse(out.text.substr(at + 16, end - at - 16), nullptr, false);
  ASSERT_TRUE(record.is_object()) << out.text.substr(at, end - at);
  EXPECT_EQ(record["frames"], 240);
  EXPECT_GE(record["hooks"].get<int>(), 1);  // the first hook comes by itself
  EXPECT_EQ(record["wins"], 0);
}

}  // namespace
