// Pictures of the HUD at 450 x 975, taken by the game itself without a window, in English,
// Chinese and Portuguese: a level-mode level shows its title, pause button, progress bar and
// coin counter; a challenge shows its used time instead of the coin counter. With
// HOOKLINE_PICTURES=DIR the pictures are also copied there as hud-<language>.png and
// hud-challenge-<language>.png (docs/images holds the copies).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct Pixel {
  int r, g, b;
};

class Picture {
 public:
  explicit Picture(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return;
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Pixel At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
  }
  // Pixels in the box [x0, x1) x [y0, y1) that pass the test.
  template <class Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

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
  Picture Shoot(const std::string& what, const std::string& copy) const {
    const std::string command = std::string(HOOKLINE_BINARY) + " --headless " + what + " --lang " + GetParam() +
                                " --frames 121 --screenshots " +
                                (dir / "shots").string() + " --every 120 --data-dir " + (dir / "data").string() +
                                " > " + (dir / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const fs::path shot = dir / "shots" / "frame-000120.png";
    if (const char* copies = std::getenv("HOOKLINE_PICTURES")) {
      std::error_code error;
      fs::copy_file(shot, fs::path(copies) / (copy + "-" + GetParam() + ".png"), fs::copy_options::overwrite_existing, error);
      EXPECT_FALSE(error) << error.message();
    }
    return Picture(shot);
  }

  fs::path dir;
};

TEST_P(HudPicture, LevelModeShowsTitlePauseProgressAndCoins) {
  const Picture shot = Shoot("--level 3", "hud");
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
  const Picture shot = Shoot("--challenge 1", "hud-challenge");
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
