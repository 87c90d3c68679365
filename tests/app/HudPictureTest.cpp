// Pictures of the HUD at 450 x 975, taken by the game itself without a window, in English,
// Chinese and Portuguese: a level-mode level shows its title, pause button, progress bar and
// coin counter; a challenge shows its used time instead of the coin counter. With
// HOOKLINE_PICTURES=DIR the pictures are also copied there as hud-<language>.png and
// hud-challenge-<language>.png (docs/images holds the copies).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/app/support/HeadlessShot.h"
#include "tests/app/support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using apptest::Pixel;
using apptest::Screenshot;

bool White(Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }
// Darker than either mode's sky: the bar's track and the counter's pill.
bool Shaded(Pixel p) { return p.g < 115; }
// The coin counter's coin.
bool Gold(Pixel p) { return p.r > 230 && p.g > 170 && p.b < 110; }
// The pause button's violet face.
bool Violet(Pixel p) { return p.b > 200 && p.r > 120 && p.g < 150; }

class HudPicture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    dir = fs::temp_directory_path() / ("hookline-hud-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Frame 120 of a headless run in the test's language: two seconds into the level.
  Screenshot Shoot(const std::string& what, const std::string& copy) const {
    // A fixed seed: the sky under the coin corner is drawn at random, and a dark one looks like a counter.
    const fs::path shot = apptest::ShootHeadless(what + " --seed 1 --lang " + GetParam(), dir);
    if (const char* copies = std::getenv("HOOKLINE_PICTURES")) {
      std::error_code error;
      fs::copy_file(shot, fs::path(copies) / (copy + "-" + GetParam() + ".png"), fs::copy_options::overwrite_existing,
                    error);
      EXPECT_FALSE(error) << error.message();
    }
    return Screenshot(shot);
  }

  fs::path dir;
};

TEST_P(HudPicture, LevelModeShowsTitlePauseProgressAndCoins) {
  const Screenshot shot = Shoot("--level 3", "hud");
  ASSERT_TRUE(shot.ok());
  ASSERT_EQ(shot.width(), 450);
  ASSERT_EQ(shot.height(), 975);
  EXPECT_GT(shot.Count(10, 10, 70, 70, Violet), 400) << "the pause button in the top-left corner";
  EXPECT_GT(shot.Count(150, 20, 300, 60, White), 150) << "the level title at the top";
  EXPECT_GT(shot.Count(110, 78, 340, 90, Shaded), 600) << "the progress bar's track under the title";
  EXPECT_GT(shot.Count(330, 20, 420, 56, Shaded), 800) << "the coin counter's pill in the top-right corner";
  EXPECT_GT(shot.Count(325, 20, 360, 56, Gold), 150) << "its coin";
}

TEST_P(HudPicture, ChallengeShowsItsUsedTimeAndNoCoinCounter) {
  const Screenshot shot = Shoot("--challenge 1", "hud-challenge");
  ASSERT_TRUE(shot.ok());
  EXPECT_GT(shot.Count(10, 10, 70, 70, Violet), 400) << "the pause button";
  EXPECT_GT(shot.Count(130, 20, 320, 60, White), 150) << "the challenge title";
  EXPECT_GT(shot.Count(185, 100, 255, 130, White), 100) << "the used time under the progress bar";
  // The challenge's sky is darker than the level's, so the pill is told by its coin.
  EXPECT_LT(shot.Count(325, 20, 360, 56, Gold), 30) << "no coin counter in a challenge";
}

INSTANTIATE_TEST_SUITE_P(Languages, HudPicture, ::testing::Values("English", "Chinese", "Portuguese"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
