// --watch in the real game (a level and a challenge), run frame by frame in this process as the browser runs it: a map
// part changed on disk starts the level again on it within half a second, a broken one
// leaves the running level alone, in the log and on a toast, until it is mended, and the
// level tables are read again too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/cli/Hookline.h"
#include "app/cli/LevelReloader.h"
#include "app/cli/PlayRun.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/ui/Label.h"
#include "gameplay/Node.h"
#include "level/GameController.h"
#include "tests/app/scenarios/ScenarioRunner.h"
#include "tests/app/scenarios/TiledPart.h"
#include "ui/game/ToastCanvas.h"

namespace {

using hookline::scenarios::ScenarioRunner;
using hookline::scenarios::TiledPart;
using hookline::scenarios::TiledPoint;

// A part with one hook at (x, 1), and a second part above it so the level is long enough.
std::string PartWithHookAt(double x) { return TiledPart(8, nlohmann::json::array({TiledPoint(1, "Node", x, 1.0, 8)})); }

void CollectNodes(engine::Transform& at, std::vector<const Node*>& nodes) {
  if (const Node* node = at.gameObject().GetComponent<Node>()) nodes.push_back(node);
  for (std::size_t i = 0; i < at.childCount(); ++i) CollectNodes(at.GetChild(i), nodes);
}

class LevelReload : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    engine::log::SetCapture(true);
    runner_ = std::make_unique<ScenarioRunner>("reload");
    runner_->Resource("Data/CSV/BrivolCSV - ChallengeModeLevelsConfig.csv", "level_index,mapparts_config\r\n1,951\r\n");
    runner_->Resource("MapParts/951.json", PartWithHookAt(1.0));
    const std::string resources =
        runner_->Resource("Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv",
                          "level_index,level_mode,level_extra_data,mapparts_config\r\n1,0,,951\r\n");
    part_ = runner_->DataFolder().parent_path() / "res" / "MapParts" / "951.json";
    const auto parsed =
        CommandLine::Parse({"--headless", GetParam(), "1", "--watch", "--resources", resources.substr(13), "--data-dir",
                            runner_->DataFolder().string(), "--start-time", "2026-12-23T09:30:00"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    options_ = parsed.options;
    ASSERT_EQ(Hookline::PreparePlay(options_), 0);
    reloader_ = Hookline::WatchLevel(options_);
    ASSERT_NE(reloader_, nullptr);
    run_ = std::make_unique<PlayRun>(options_);
    ASSERT_TRUE(run_->Begin(Hookline::FirstScene(options_)));
    for (int i = 0; i < 600 && Rules() == nullptr; ++i) run_->Frame();
    ASSERT_NE(Rules(), nullptr) << "the level never started";
  }
  void TearDown() override {
    run_.reset();
    reloader_.reset();
    Hookline::EndPlay();
    engine::Resources::ResetRoots();
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
  }

  // A new level's rules may be allocated where the old ones were: the serial tells them apart.
  static std::uint64_t RulesSerial() {
    const GameController* rules = Rules();
    return rules != nullptr ? rules->serial() : 0;
  }
  static const GameController* Rules() {
    if (engine::SceneManager::GetActiveSceneName() != "Game") return nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (!root->isDestroyed() && root->name() == "GameController") return root->GetComponent<GameController>();
    }
    return nullptr;
  }
  // Whether the level being played has a hook at this x (the approach below the parts has
  // hooks of its own, none at the x the test uses).
  static bool HookAt(float x) {
    const std::vector<float> xs = HookXs();
    return std::find(xs.begin(), xs.end(), x) != xs.end();
  }
  static std::vector<float> HookXs() {
    std::vector<const Node*> nodes;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (!root->isDestroyed()) CollectNodes(root->transform(), nodes);
    }
    std::vector<float> xs;
    for (const Node* node : nodes) xs.push_back(node->transform().position().x);
    return xs;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) run_->Frame();
  }
  static std::vector<std::string> Warnings() {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level >= engine::log::Level::Warn) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  // Each text a different length: writes in one tick of the file clock still differ in size.
  void WritePart(const std::string& text) {
    std::ofstream(part_, std::ios::binary) << text << std::string(++writes_, ' ');
  }

  std::unique_ptr<ScenarioRunner> runner_;
  std::filesystem::path part_;
  CommandLine options_;
  std::unique_ptr<LevelReloader> reloader_;
  std::unique_ptr<PlayRun> run_;
  std::size_t writes_ = 0;
};

TEST_P(LevelReload, AChangedPartRestartsTheLevelAndABrokenOneLeavesItRunning) {
  EXPECT_GT(reloader_->WatchedCount(), 100u) << "the parts, tables and pictures of both folders";
  Frames(60);
  ASSERT_TRUE(HookAt(1.0f)) << ::testing::PrintToString(HookXs());
  const std::uint64_t first = RulesSerial();
  engine::log::TakeCaptured();

  WritePart(PartWithHookAt(-1.5));
  Frames(31);  // half a second and one frame for the scene to load
  ASSERT_NE(RulesSerial(), first) << "the level did not start again";
  EXPECT_TRUE(HookAt(-1.5f) && !HookAt(1.0f)) << ::testing::PrintToString(HookXs());
  const std::uint64_t second = RulesSerial();

  WritePart("{\"type\": \"map\", \"width\": 5,");
  Frames(60);
  EXPECT_EQ(RulesSerial(), second) << "a broken part stopped the level";
  EXPECT_TRUE(HookAt(-1.5f));
  const std::vector<std::string> warnings = Warnings();
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
    return w.find("951.json") != std::string::npos;
  })) << ::testing::PrintToString(warnings);
  ASSERT_NE(ToastCanvas::Instance, nullptr);
  EXPECT_TRUE(ToastCanvas::Instance->Toast->activeSelf());
  EXPECT_EQ(ToastCanvas::Instance->ToastText->text().rfind("Not reloaded: ", 0), 0u)
      << ToastCanvas::Instance->ToastText->text();
  EXPECT_NE(ToastCanvas::Instance->ToastText->text().find("951"), std::string::npos);

  WritePart(PartWithHookAt(0.5));
  Frames(31);
  EXPECT_NE(RulesSerial(), second) << "the mended part was not taken";
  EXPECT_TRUE(HookAt(0.5f) && !HookAt(-1.5f)) << ::testing::PrintToString(HookXs());

  // A new part, and the tables naming it instead: both read again.
  runner_->Resource("MapParts/952.json", PartWithHookAt(2.0));
  runner_->Resource("Data/CSV/BrivolCSV - ChallengeModeLevelsConfig.csv", "level_index,mapparts_config\r\n1,952\r\n");
  runner_->Resource("Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv",
                    "level_index,level_mode,level_extra_data,mapparts_config\r\n1,0,,952\r\n");
  Frames(31);
  EXPECT_TRUE(HookAt(2.0f) && !HookAt(0.5f)) << ::testing::PrintToString(HookXs());
}

INSTANTIATE_TEST_SUITE_P(BothModes, LevelReload, ::testing::Values("--level", "--challenge"),
                         [](const auto& mode) { return std::string(mode.param).substr(2); });

}  // namespace
