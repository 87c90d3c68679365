// The background catalogue: the shipped art fits the camera it sits behind, and broken
// catalogues report each problem and keep the rest.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "LevelFixture.h"
#include "level/BackgroundArt.h"

namespace leveltest {
namespace {

namespace fs = std::filesystem;

// The view is 5 units wide on every phone; its height is 5 x the screen's height-to-width
// ratio. Tiles must cover the tallest phones we aim at (ratio 2.4, 21.6:9).
constexpr float kViewWidth = 5.0f;
constexpr float kTallestViewHeight = kViewWidth * 2.4f;

class ShippedBackgrounds : public LevelTest {};

TEST_F(ShippedBackgrounds, LoadWithoutProblemsAndCoverTheView) {
  const BackgroundArt art = BackgroundArt::Load();
  EXPECT_TRUE(art.problems.empty()) << art.problems.front();
  EXPECT_TRUE(Complaints().empty());
  EXPECT_GE(art.colors.size(), 2u);
  ASSERT_GE(art.tiles.size(), 2u);
  EXPECT_EQ(art.tiles.size(), art.tileNames.size());
  for (const engine::Sprite& tile : art.tiles) {
    EXPECT_GE(tile.size().x, kViewWidth) << tile.name();
    EXPECT_GE(tile.size().y, kTallestViewHeight) << tile.name();
    // The leapfrog steps by one measured height, which only covers the view with a centred pivot.
    EXPECT_EQ(tile.pivot(), engine::Vec2(0.5f, 0.5f));
  }
  for (const engine::Color& c : art.colors) EXPECT_FLOAT_EQ(c.a, 1.0f);
}

// Any two tiles may be stacked (only the first tile's picture changes on a random pick), so
// every picture leaves its top and bottom rows clear: no seam where two different ones meet.
TEST_F(ShippedBackgrounds, TilesMeetWithoutASeam) {
  const BackgroundArt art = BackgroundArt::Load();
  for (const engine::Sprite& tile : art.tiles) {
    const engine::Image& image = *tile.image();
    for (int x = 0; x < image.width; ++x) {
      ASSERT_EQ(image.AlphaAt(x, 0), 0) << tile.name() << " top row, x " << x;
      ASSERT_EQ(image.AlphaAt(x, image.height - 1), 0) << tile.name() << " bottom row, x " << x;
    }
  }
}

struct ParseCase {
  const char* name;
  const char* text;
  std::size_t colors;
  std::size_t tiles;
  std::vector<const char*> problems;  // a fragment of each problem, in order
};

class CatalogueParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CatalogueParse, ReportsEachProblemAndKeepsTheRest) {
  const ParseCase& c = GetParam();
  const BackgroundArt art = BackgroundArt::Parse(c.text, "bg.json");
  EXPECT_EQ(art.colors.size(), c.colors);
  EXPECT_EQ(art.tileNames.size(), c.tiles);
  ASSERT_EQ(art.problems.size(), c.problems.size()) << (art.problems.empty() ? "" : art.problems.front());
  for (std::size_t i = 0; i < c.problems.size(); ++i) {
    EXPECT_TRUE(art.problems[i].starts_with("bg.json: ")) << art.problems[i];
    EXPECT_NE(art.problems[i].find(c.problems[i]), std::string::npos) << art.problems[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueParse,
    ::testing::Values(
        ParseCase{"Good", R"({"colors": ["3B8FD9", "#C94F7C", "12345678"], "tiles": ["A", "B"]})", 3, 2, {}},
        ParseCase{"NotJson", R"({"colors": ["3B8FD9",)", 0, 0, {"not JSON"}},
        ParseCase{
            "NumberBeyondADouble", R"({"pixels_per_unit": 4444e444, "colors": [], "tiles": []})", 0, 0, {"not JSON"}},
        ParseCase{"NotAnObject", R"(["3B8FD9"])", 0, 0, {"expected an object"}},
        ParseCase{
            "ListsMissing", R"({"colours": []})", 0, 0, {"\"colors\" must be a list", "\"tiles\" must be a list"}},
        ParseCase{
            "BrokenEntries",
            R"({"colors": ["3B8FD9", "zz", 5, ""], "tiles": ["A", "../x", "", 3, "a\\b"]})",
            1,
            1,
            {"colors[1] \"zz\"", "colors[2] 5", "colors[3]", "tiles[1] \"../x\"", "tiles[2]", "tiles[3]", "tiles[4]"}},
        ParseCase{"BadPixelsPerUnit",
                  R"({"pixels_per_unit": -4, "colors": [], "tiles": []})",
                  0,
                  0,
                  {"pixels_per_unit must be a positive number"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CatalogueParseValues, ReadsColoursAndScale) {
  const BackgroundArt art = BackgroundArt::Parse(R"({"pixels_per_unit": 50, "colors": ["#FF8000", "00FF0080"],
                                                   "tiles": ["Waves"]})",
                                                 "bg.json");
  ASSERT_EQ(art.colors.size(), 2u);
  EXPECT_EQ(art.colors[0], (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(art.colors[1], (engine::Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_FLOAT_EQ(art.pixelsPerUnit, 50.0f);
  EXPECT_EQ(art.tileNames, std::vector<std::string>{"Waves"});
}

// A resources folder of its own, in front of the built-in one.
class CatalogueFolder : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    dir = fs::temp_directory_path() / ("hookline-bg-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "Res" / "Background");
    engine::Resources::AddRoot(dir);
  }
  void TearDown() override {
    LevelTest::TearDown();
    fs::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "Res" / "Background" / name, std::ios::binary) << text;
  }
  // A transparent picture of the given size.
  void WritePicture(const std::string& name, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string file = (dir / "Res" / "Background" / (name + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
  }
  // A shipped tile under another name.
  void CopyTile(const std::string& from, const std::string& to) {
    fs::copy_file(engine::Resources::BuiltInRoot() / "Res" / "Background" / (from + ".png"),
                  dir / "Res" / "Background" / (to + ".png"));
  }

  fs::path dir;
};

TEST_F(CatalogueFolder, TilesMissingBrokenOrOfAnotherHeightAreLeftOut) {
  CopyTile("Bubbles", "First");
  Write("Broken.png", "not a picture");
  WritePicture("Small", 540, 640);
  Write("Backgrounds.json", R"({"pixels_per_unit": 100, "colors": ["3B8FD9"],
                                "tiles": ["First", "Missing", "Broken", "Small", "First"]})");
  const BackgroundArt art = BackgroundArt::Load();
  EXPECT_EQ(art.tiles.size(), 2u);
  ASSERT_EQ(art.problems.size(), 3u);
  EXPECT_NE(art.problems[0].find("\"Missing\" (Res/Background/Missing) is missing or broken"), std::string::npos)
      << art.problems[0];
  EXPECT_NE(art.problems[1].find("\"Broken\""), std::string::npos) << art.problems[1];
  EXPECT_NE(art.problems[2].find("\"Small\" is 6.4"), std::string::npos) << art.problems[2];
  EXPECT_NE(art.problems[2].find("one height"), std::string::npos) << art.problems[2];
  // Every problem names the file it came from and reaches the log.
  for (const std::string& p : art.problems) EXPECT_TRUE(p.starts_with((dir / "Res" / "Background").string())) << p;
  EXPECT_TRUE(Complained({"\"Small\"", "left out"}));
}

TEST_F(CatalogueFolder, AMissingCatalogueSaysSoAndGivesNothing) {
  const BackgroundArt art = BackgroundArt::Load("Res/Background/Nowhere");
  EXPECT_TRUE(art.colors.empty());
  EXPECT_TRUE(art.tiles.empty());
  EXPECT_TRUE(Complained({"Res/Background/Nowhere", "missing"}));
}

}  // namespace
}  // namespace leveltest
