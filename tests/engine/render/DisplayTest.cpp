/*
 * Checks creating a display, reading back its pixels, fixing the size the game sees and saving
 * screenshots. Most tests draw straight through the SDL renderer of the fixture's headless display
 * and compare single pixels of a capture. The screenshot tests write below a temporary folder that
 * belongs to the running test, and one test opens a window on SDL's dummy driver. Creating a
 * display makes it the current one, which several tests rely on or verify.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/Screen.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class DisplayTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Process id and test name keep test processes that run side by side out of each other's
    // files.
    folder = fs::temp_directory_path() / ("hookline-render-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left. The folder is not created here, so a test that
    // needs it beforehand must make it itself.
    fs::remove_all(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    HeadlessTest::TearDown();
  }
  fs::path folder;
};

TEST_F(DisplayTest, HeadlessHasTheRequestedPixelSizeAndIsCurrent) {
  EXPECT_TRUE(display->Headless());
  EXPECT_EQ(display->Window(), nullptr);
  EXPECT_EQ(display->PixelWidth(), kWidth);
  EXPECT_EQ(display->PixelHeight(), kHeight);
  EXPECT_EQ(display->PixelsPerPoint(), (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(Display::Current(), display.get());
  display.reset();
  EXPECT_EQ(Display::Current(), nullptr);
}

TEST_F(DisplayTest, DefaultHeadlessSizeHasTheReferenceShape) {
  // The fixture's display goes first, so that the new one is not created while another is still
  // current.
  display.reset();
  display = Display::Create({.headless = true});
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->PixelWidth(), 450);
  EXPECT_EQ(display->PixelHeight(), 975);
}

TEST_F(DisplayTest, UnusableSizesAreRefusedWithAMessage) {
  struct Case {
    int width, height;
  };
  // The last case is positive in both directions but too wide, so there is an upper limit as well.
  for (const Case c : {Case{0, 100}, Case{100, 0}, Case{-5, 10}, Case{20000, 10}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // Empties the captured log so that the count below covers this one call.
    log::TakeCaptured();
    EXPECT_EQ(Display::Create({.headless = true, .width = c.width, .height = c.height}), nullptr);
    const auto lines = log::TakeCaptured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, log::Level::Error);
    EXPECT_NE(lines[0].text.find(std::to_string(c.width) + " x " + std::to_string(c.height)), std::string::npos);
  }
  EXPECT_EQ(Display::Current(), display.get()) << "a refused display must not replace the working one";
}

TEST_F(DisplayTest, CaptureReadsWhatWasDrawn) {
  Clear(kBlue);
  SDL_SetRenderDrawColor(display->Sdl(), 255, 0, 0, 255);
  // Covers x 10 to 14 and y 20 to 24. The probes at x 9 and y 25 are the first pixels outside, so
  // an offset of one pixel would show.
  const SDL_Rect square{10, 20, 5, 5};
  SDL_RenderFillRect(display->Sdl(), &square);
  const Image frame = display->Capture();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_EQ(PixelAt(frame, 12, 22), kRed);
  EXPECT_EQ(PixelAt(frame, 9, 22), kBlue);
  EXPECT_EQ(PixelAt(frame, 12, 25), kBlue);
}

// A replay holds the screen its run had: the game sees that size, drawn scaled into the
// output, and a capture still reads the whole output.
TEST_F(DisplayTest, AFixedSizeIsWhatTheGameSeesAndIsDrawnScaled) {
  display->FixSize(kWidth * 2, kHeight * 2);
  EXPECT_EQ(display->PixelWidth(), kWidth * 2);
  EXPECT_EQ(Screen::width(), kWidth * 2);
  EXPECT_EQ(Screen::height(), kHeight * 2);
  Clear(kBlue);
  SDL_SetRenderDrawColor(display->Sdl(), 255, 0, 0, 255);
  // The fixed size is twice the output in both directions, so this rectangle shrinks to half the
  // output's width and height. The probes sit at one and three quarters of the output, in the
  // middle of the red and of a blue quarter.
  const SDL_Rect topLeftQuarter{0, 0, kWidth, kHeight};  // in the fixed size's pixels
  SDL_RenderFillRect(display->Sdl(), &topLeftQuarter);
  const Image frame = display->Capture();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_EQ(PixelAt(frame, kWidth / 4, kHeight / 4), kRed);
  EXPECT_EQ(PixelAt(frame, kWidth * 3 / 4, kHeight * 3 / 4), kBlue);
  display->FixSize(0, 5);
  EXPECT_EQ(display->PixelWidth(), kWidth * 2) << "a size that is not one is ignored";
}

TEST_F(DisplayTest, ScreenshotIsAPngOfTheFrameInANewFolder) {
  Clear(kGreen);
  SDL_SetRenderDrawColor(display->Sdl(), 255, 0, 0, 255);
  const SDL_Rect corner{0, 0, 10, 10};
  SDL_RenderFillRect(display->Sdl(), &corner);
  // Neither the test's folder nor "shots" exists yet, so the screenshot has to create both.
  const fs::path file = folder / "shots" / "frame-0.png";
  ASSERT_TRUE(display->Screenshot(file));

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loaded surface may have another pixel layout. RGBA32 fixes the byte order as red, green,
  // blue, alpha, which the lookup below depends on. The conversion returns a new surface, so both
  // must be freed.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kWidth);
  EXPECT_EQ(rgba->h, kHeight);
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  const auto at = [&](int x, int y) {
    // Rows are stepped by the pitch, since a surface may pad them beyond width * 4 bytes.
    const std::uint8_t* p = bytes + y * rgba->pitch + x * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(100, 100), kGreen);
  SDL_FreeSurface(rgba);
}

TEST_F(DisplayTest, ScreenshotThatCannotBeWrittenIsReportedWithItsPath) {
  fs::create_directories(folder);
  const fs::path blocker = folder / "not-a-folder";
  // A plain file stands where a folder is needed, which fails even for a user whom file
  // permissions would not stop. The temporary stream closes at the end of this statement.
  std::ofstream(blocker) << "x";
  const fs::path file = blocker / "shot.png";
  log::TakeCaptured();
  EXPECT_FALSE(display->Screenshot(file));
  const auto lines = log::TakeCaptured();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().text.find("not-a-folder"), std::string::npos) << lines.back().text;
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(DisplayTest, WindowDrawsAndTakesScreenshotsToo) {
  // The dummy video driver gives a window without a screen; never a real one in tests.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto window = Display::Create({.headless = false, .width = 120, .height = 260, .title = "test"});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Headless());
  // The fixture's display is still alive here; the newer one takes over as current.
  EXPECT_EQ(Display::Current(), window.get());
  EXPECT_EQ(window->PixelWidth(), 120);
  EXPECT_EQ(window->PixelHeight(), 260);
  SDL_SetRenderDrawColor(window->Sdl(), 255, 0, 0, 255);
  SDL_RenderClear(window->Sdl());
  EXPECT_EQ(PixelAt(window->Capture(), 60, 130), kRed);
  const fs::path file = folder / "window.png";
  EXPECT_TRUE(window->Screenshot(file));
  EXPECT_TRUE(fs::exists(file));
  // Presenting comes last because SDL does not promise that the drawn picture survives it, and the
  // capture and the screenshot read that picture.
  window->Present();
}

}  // namespace
}  // namespace engine::test
