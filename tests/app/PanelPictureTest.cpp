// Pictures of the fail panel and the props dialog at 450 x 975, taken by the game itself
// without a window: a lost challenge shows its card with the red title, the green video
// continue and, two seconds on, replay; the first props dialog shows its tutorial's dark
// veil over the card, and a later one the card with its orange play button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/scenarios/PanelLevels.h"
#include "tests/app/scenarios/ScenarioRunner.h"
#include "tests/app/support/HeadlessShot.h"
#include "tests/app/support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using apptest::Pixel;
using apptest::Screenshot;
using hookline::scenarios::PanelLevel;
using hookline::scenarios::PanelLevels;
using hookline::scenarios::ScenarioResult;
using hookline::scenarios::ScenarioRunner;

// The palette's colours as the renderer draws them, with room for anti-aliasing.
bool Card(Pixel p) { return p.r > 245 && p.g > 240 && p.b > 228; }                              // panel #FFFAF2
bool Green(Pixel p) { return p.g > 170 && p.r < 130 && p.b < 100; }                             // success #5CC23A
bool Red(Pixel p) { return p.r > 200 && p.g < 100 && p.b > 80 && p.b < 140; }                   // danger #E8436A
bool Violet(Pixel p) { return p.b > 220 && p.r > 130 && p.r < 190 && p.g > 100 && p.g < 150; }  // accent #9B7BFF
bool Orange(Pixel p) { return p.r > 240 && p.g > 130 && p.g < 180 && p.b < 60; }                // primary #FF9F1C
bool Veil(Pixel p) { return p.r < 60 && p.g < 50 && p.b < 80; }

class PanelPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = std::make_unique<ScenarioRunner>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    resources = PanelLevels::Install(*runner, std::vector<PanelLevel>(10, PanelLevel{"0", "", true}));
    shots = fs::temp_directory_path() / ("hookline-panel-shots-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(shots);
  }
  void TearDown() override { fs::remove_all(shots); }

  // Screenshots every `every` frames of a run of `frames` frames.
  ScenarioResult Shoot(const std::string& what, int frames, int every,
                       const std::vector<std::string>& script = {}) const {
    return runner->Play(what + resources + " --seed 1 --frames " + std::to_string(frames) + " --screenshots " +
                            shots.string() + " --every " + std::to_string(every),
                        script);
  }
  Screenshot Frame(long long frame) const { return Screenshot(apptest::ShotFile(shots, frame)); }

  std::unique_ptr<ScenarioRunner> runner;
  std::string resources;
  fs::path shots;
};

// The challenge is lost at about frame 300; 100 frames later the countdown runs, 200 frames
// later replay is there too.
TEST_F(PanelPicture, TheFailPanelOfALostChallenge) {
  const ScenarioResult run = Shoot("--challenge 2", 501, 100);
  ASSERT_EQ(run.code, 0) << run.output;
  const long long failed = run.FirstFrame("Game.Fail");
  ASSERT_GT(failed, 0);
  ASSERT_LE(failed, 300) << "the shots must come after the loss";
  const Screenshot early = Frame(400);
  const Screenshot late = Frame(500);
  ASSERT_TRUE(early.ok() && late.ok());
  // The card fills the middle of the screen; the title is red, the continue green.
  EXPECT_GT(early.Count(60, 300, 390, 700, Card), 50000);
  EXPECT_GT(early.Count(100, 280, 350, 330, Red), 600) << "the title";
  EXPECT_GT(early.Count(90, 430, 360, 520, Green), 10000) << "the video continue";
  EXPECT_LT(early.Count(110, 545, 340, 610, Violet), 100) << "no replay yet";
  EXPECT_GT(late.Count(110, 545, 340, 610, Violet), 5000) << "replay after two seconds";
  EXPECT_GT(late.Count(130, 635, 320, 700, Violet), 4000) << "the menu control";
}

TEST_F(PanelPicture, ThePropsDialogWithItsTutorialAndWithout) {
  const ScenarioResult first = Shoot("--level 8", 61, 60);
  ASSERT_EQ(first.code, 0) << first.output;
  const Screenshot tutorial = Frame(60);
  ASSERT_TRUE(tutorial.ok());
  EXPECT_GT(tutorial.Count(60, 300, 390, 700, Veil), 60000) << "the veil over the card";
  fs::remove_all(shots);

  const ScenarioResult later = Shoot("--level 8", 61, 60);
  ASSERT_EQ(later.code, 0) << later.output;
  const Screenshot dialog = Frame(60);
  ASSERT_TRUE(dialog.ok());
  EXPECT_GT(dialog.Count(60, 300, 390, 700, Card), 40000);
  EXPECT_GT(dialog.Count(110, 620, 340, 720, Orange), 8000) << "play";
  EXPECT_GT(dialog.Count(280, 300, 390, 560, Orange), 3000) << "the rows' use controls";
}

}  // namespace
