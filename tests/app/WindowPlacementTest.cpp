// The window's place from the last launch: kept inside the screens there are now, and read
// back from its file without trusting it.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/cli/WindowPlacement.h"
#include "engine/system/TempFolder.h"

namespace {

constexpr WindowArea kMinimum{0, 0, 300, 650};
// A 1920 x 1080 screen (its task bar takes 40) with a 1280 x 1024 one to its right.
const std::vector<WindowArea> kScreens{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

TEST(WindowPlacementTest, ThePlaceIsKeptOrBroughtInsideAScreen) {
  struct Case {
    const char* name;
    WindowArea saved;
    WindowArea expected;
  };
  // Worked through: the second screen ends at x = 1920 + 1280 = 3200, so a window 450 wide can
  // start at 2750 at most. For the unplugged screen the place is clamped to the first one's far
  // corner: 1920 - 450 = 1470 and 1040 - 975 = 65.
  const Case cases[] = {
      {"inside the first screen: unchanged", {100, 50, 450, 975}, {100, 50, 450, 975}},
      {"on the second screen: unchanged", {2100, 20, 450, 975}, {2100, 20, 450, 975}},
      {"mostly on the second screen: moved fully onto it", {3000, 20, 450, 975}, {2750, 20, 450, 975}},
      {"on a screen unplugged since: onto the first one", {5000, 200, 450, 975}, {1470, 65, 450, 975}},
      {"taller than its screen: shrunk to it", {100, 0, 450, 1300}, {100, 0, 450, 1040}},
      {"above the top: brought down", {100, -400, 450, 975}, {100, 0, 450, 975}},
      {"smaller than the minimum: grown to it", {100, 100, 120, 200}, {100, 100, 300, 650}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlacement{c.saved}.InsideScreens(kScreens, kMinimum).area, c.expected) << c.name;
  }
  const std::vector<WindowArea> tiny{{0, 0, 320, 480}};
  // The 650 minimum height cannot fit in 480, so the screen's size wins over the minimum and the
  // place moves from 10, 10 to the corner.
  const WindowPlacement onTiny = WindowPlacement{{10, 10, 450, 975}}.InsideScreens(tiny, kMinimum);
  EXPECT_EQ(onTiny.area, tiny.front()) << "a screen smaller than the minimum: the whole screen";
}

TEST(WindowPlacementTest, WrittenPlacesReadBackAndBrokenFilesAreNamed) {
  TempFolder folder;
  const auto file = folder / WindowPlacement::kFileName;
  std::string problem;
  // A missing file gives no place and no problem text, unlike a broken one, which must be named.
  EXPECT_EQ(WindowPlacement::Read(file, problem), std::nullopt) << "no file yet";
  EXPECT_EQ(problem, "");

  // A negative x must survive the round trip: reading does not clamp, that is left to
  // InsideScreens.
  const WindowPlacement placement{{-1200, 30, 500, 1000}, true};
  ASSERT_TRUE(placement.Write(file, problem)) << problem;
  EXPECT_EQ(WindowPlacement::Read(file, problem), placement);

  for (const char* broken :
       {"{", "[]", R"({"x":1,"y":2,"width":"wide","height":4})", R"({"x":1,"y":2,"width":0,"height":4})"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(file, std::ios::trunc) << broken;
    // Cleared so that a message left by the previous case cannot satisfy the check.
    problem.clear();
    EXPECT_EQ(WindowPlacement::Read(file, problem), std::nullopt) << broken;
    EXPECT_NE(problem.find(file.string()), std::string::npos) << broken << ": " << problem;
  }
}

}  // namespace
