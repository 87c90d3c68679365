// Pictures of the start menu at 450 x 975 in each language, taken by the game itself without
// a window: the coin counter and the settings button at the top, the decorative ball on its
// rope, the level, the play button with its caption and the rate button; each language
// writes its own captions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/support/HeadlessShot.h"
#include "tests/app/support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using apptest::Pixel;
using apptest::Screenshot;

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
  Screenshot Shoot(const std::string& language) const {
    return Screenshot(apptest::ShootHeadless("--lang " + language, dir / language));
  }

  fs::path dir;
};

TEST_F(MenuPicture, EveryLanguageShowsTheWholeMenuWithItsOwnCaptions) {
  const Screenshot english = Shoot("English");
  const Screenshot chinese = Shoot("Chinese");
  const Screenshot portuguese = Shoot("Portuguese");
  for (const Screenshot* shot : {&english, &chinese, &portuguese}) {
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
