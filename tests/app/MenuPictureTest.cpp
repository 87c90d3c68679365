// Pictures of the start menu at 450 x 975 in each language, taken by the game itself without
// a window: the coin counter and the settings button at the top, the decorative ball on its
// rope, the level, the play button with its caption and the rate button; each language
// writes its own captions.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
  template <class Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    }
    return n;
  }
  // Pixels of the box that differ from the other picture's.
  int Differences(const Picture& other, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Pixel a = At(x, y);
        const Pixel b = other.At(x, y);
        n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
      }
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
// The play button's orange face.
bool Orange(Pixel p) { return p.r > 230 && p.g > 130 && p.g < 190 && p.b < 80; }
// The settings and rate buttons' violet face.
bool Violet(Pixel p) { return p.b > 200 && p.r > 120 && p.g < 150; }
// The coin counter's dark pill over the sky.
bool Shaded(Pixel p) { return p.g < 115 && p.b < 200; }

class MenuPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("hookline-menu-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Frame 120 of a headless run: the menu has been open for a second.
  Picture Shoot(const std::string& language) const {
    const fs::path folder = dir / language;
    const std::string command = std::string(HOOKLINE_BINARY) + " --headless --lang " + language +
                                " --frames 121 --screenshots " + (folder / "shots").string() + " --every 120 --data-dir " +
                                (folder / "data").string() + " > " + (folder.string() + ".log") + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return Picture(folder / "shots" / "frame-000120.png");
  }

  fs::path dir;
};

TEST_F(MenuPicture, EveryLanguageShowsTheWholeMenuWithItsOwnCaptions) {
  const Picture english = Shoot("English");
  const Picture chinese = Shoot("Chinese");
  const Picture portuguese = Shoot("Portuguese");
  for (const Picture* shot : {&english, &chinese, &portuguese}) {
    ASSERT_TRUE(shot->ok());
    ASSERT_EQ(shot->width(), 450);
    ASSERT_EQ(shot->height(), 975);
    EXPECT_GT(shot->Count(18, 18, 86, 84, Violet), 2500) << "the settings button in the top-left corner";
    EXPECT_GT(shot->Count(300, 20, 430, 62, Shaded), 2500) << "the coin counter in the top-right corner";
    EXPECT_GT(shot->Count(100, 690, 350, 760, Orange), 8000) << "the play button";
    EXPECT_GT(shot->Count(150, 700, 300, 745, White), 300) << "the play button's caption";
    EXPECT_GT(shot->Count(140, 795, 310, 850, Violet), 4000) << "the rate button";
    EXPECT_GT(shot->Count(130, 615, 320, 660, White), 300) << "the level to play";
    EXPECT_GT(shot->Count(60, 200, 390, 560, White), 150) << "the decorative rope and ball";
  }
  // The captions of the play and rate buttons are each language's own.
  EXPECT_GT(english.Differences(chinese, 100, 690, 350, 850), 300);
  EXPECT_GT(english.Differences(portuguese, 100, 690, 350, 850), 300);
  EXPECT_GT(chinese.Differences(portuguese, 100, 690, 350, 850), 300);
}

}  // namespace
