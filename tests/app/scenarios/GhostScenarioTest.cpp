// The ghost of a challenge's best run in the real game, played by the bot: a win leaves the
// path beside the best time, and the next attempt draws the ghost, which is only a picture:
// the run's trace is the same with the ghost, with it switched off in the settings and with
// a damaged one (which is named in the log), while the screenshots differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;
using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;

constexpr const char* kGhostKey = "GameDataManager.ChallengeGhostPre-1";
constexpr const char* kBestKey = "GameDataManager.ChallengeBestPre-1";

// Every screenshot of a folder, as bytes, in frame order.
std::vector<std::string> Pictures(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> pictures;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return pictures;
}

TEST(GhostScenario, TheGhostOfTheBestRunIsOnlyAPicture) {
  ScenarioRunner runner("ghost");
  const ScenarioResult best = runner.Play("--challenge 1 --autoplay --seed 1 --until Game.Win --frames 6000");
  ASSERT_EQ(best.code, 0) << best.output;
  ASSERT_EQ(best.Count("Game.Win"), 1) << "the bot did not finish the challenge";
  const nlohmann::json store = runner.Store();
  ASSERT_TRUE(store.contains(kGhostKey));
  const std::string ghost = store[kGhostKey].get<std::string>();
  EXPECT_EQ(ghost.rfind("ghost1 " + store[kBestKey].get<std::string>() + " ", 0), 0u) << ghost.substr(0, 40);
  EXPECT_LE(ghost.size(), 64u * 1024u);

  // Another attempt, slower than the best, so nothing new is stored between the runs.
  const auto attempt = [&](const std::string& name) {
    const fs::path shots = runner.DataFolder().parent_path() / name;
    ScenarioResult run =
        runner.Play("--challenge 1 --autoplay --seed 7 --frames 420 --screenshots " + shots.string() + " --every 30");
    EXPECT_EQ(run.code, 0) << run.output;
    return std::pair{run, Pictures(shots)};
  };
  const auto [withGhost, ghostPictures] = attempt("with");
  ASSERT_TRUE(runner.Set("GameDataManager.IsGhostOn", "0"));
  const auto [switchedOff, plainPictures] = attempt("off");
  ASSERT_TRUE(runner.Set("GameDataManager.IsGhostOn", "1"));
  ASSERT_TRUE(runner.Set(kGhostKey, "ghost1-damaged"));
  const auto [damaged, damagedPictures] = attempt("damaged");

  ASSERT_GT(withGhost.trace.size(), 100u);
  EXPECT_EQ(withGhost.trace, switchedOff.trace) << "switching the ghost off changed the run";
  EXPECT_EQ(withGhost.trace, damaged.trace) << "a damaged ghost changed the run";
  EXPECT_NE(ghostPictures, plainPictures) << "the ghost was never drawn";
  EXPECT_EQ(plainPictures, damagedPictures) << "a damaged ghost is not drawn";
  EXPECT_NE(damaged.output.find(std::string(kGhostKey) + ": the stored ghost is damaged"), std::string::npos)
      << damaged.output;
  EXPECT_EQ(runner.Store()[kGhostKey], "ghost1-damaged") << "a slower run leaves the stored ghost alone";
}

}  // namespace
