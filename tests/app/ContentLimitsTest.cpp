// Content beyond the limits (data/ContentLimits.h) is refused by `validate` and at the start of
// a run, naming the file, the limit and the value: pictures too large to decode (a 16 000-pixel
// picture used to end in std::bad_alloc with no file named), too many parts in a level, a
// part too high. And the shipped content stays well inside every limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/cli/PictureCheck.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/ContentLimits.h"
#include "engine/resources/PngHeader.h"
#include "engine/resources/Resources.h"
#include "engine/system/TempFolder.h"
#include "level/map/MapPartFile.h"
#include "level/map/MapPartValidator.h"
#include "tests/app/scenarios/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;

// The start of a PNG file that says it is width x height; nothing after the header is read.
void WritePngHeader(const fs::path& file, std::uint32_t width, std::uint32_t height) {
  fs::create_directories(file.parent_path());
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const std::uint32_t value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
  }
  bytes += std::string("\x08\x06\0\0\0", 5);
  std::ofstream(file, std::ios::binary) << bytes;
}

class ContentLimitsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Resources::ResetRoots(); }
  TempFolder folder;
};

TEST_F(ContentLimitsTest, APictureTooLargeIsNamedFromItsHeaderAlone) {
  const fs::path big = folder / "Res/UI/Huge.png";
  WritePngHeader(big, 16000, 300);
  WritePngHeader(folder / "Res/UI/Fine.png", 4096, 4096);
  std::ofstream(folder / "Res/UI/Broken.png") << "not a picture";
  const auto header = engine::PngHeader::Read(big);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 16000);
  EXPECT_EQ(header->height, 300);

  engine::Resources::AddRoot(folder.Path());
  const auto problems = PictureCheck::Problems();
  ASSERT_EQ(problems.size(), 2u) << problems.front();
  EXPECT_EQ(problems[0], (folder / "Res/UI/Broken.png").string() + ": not a PNG picture (its header cannot be read)");
  EXPECT_EQ(problems[1], big.string() + ": the picture is 16000 x 300 pixels; a picture may be at most 4096 on a side");
}

TEST_F(ContentLimitsTest, PicturesTogetherTooLargeAreNamedWithTheLargest) {
  // Five of 64 MiB: each within the side limit, together over the memory limit.
  for (int i = 0; i < 5; ++i) WritePngHeader(folder / ("Res/Background/Big" + std::to_string(i) + ".png"), 4096, 4096);
  engine::Resources::AddRoot(folder.Path());
  const auto problems = PictureCheck::Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("Res/: the pictures take 3", 0), 0u) << problems[0];
  EXPECT_NE(problems[0].find("decoded; together they may take at most 256.0 MiB (the largest: "), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[0].find((folder / "Res/Background/Big4.png").string() + " 64.0 MiB"), std::string::npos)
      << problems[0];
}

// The same checks stop `validate` (exit 1) and a run (exit 2) before anything is decoded or built.
TEST_F(ContentLimitsTest, ValidateAndTheStartOfARunRefuseThem) {
  WritePngHeader(folder / "Res/UI/Huge.png", 16000, 16000);
  std::string ids = "1";
  for (int i = 1; i < ContentLimits::PartsPerLevel + 1; ++i) ids += "|1";
  fs::create_directories(folder / "Data/CSV");
  std::ofstream(folder / "Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv", std::ios::binary)
      << "level_index,level_mode,level_extra_data,mapparts_config\r\n1,0,," << ids << "\r\n";
  const hookline::scenarios::ScenarioRunner runner("ContentLimits");
  const std::string resources = " --resources " + folder.Path().string();
  const std::string picture = (folder / "Res/UI/Huge.png").string() +
                              ": the picture is 16000 x 16000 pixels; a picture may be at most 4096 on a side\n";
  const std::string parts = ":2: 31 map parts; a level may have at most 30\n";

  const auto validate = runner.Command("validate" + resources);
  EXPECT_EQ(validate.code, 1) << validate.output;
  EXPECT_NE(validate.output.find(picture), std::string::npos) << validate.output;
  EXPECT_NE(validate.output.find(parts), std::string::npos) << validate.output;
  const auto run = runner.Command("--headless --level 1 --frames 5" + resources);
  EXPECT_EQ(run.code, 2) << run.output;
  EXPECT_NE(run.output.find(picture), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(parts), std::string::npos) << run.output;
}

// Well inside: a quarter of each part and level limit, half a picture's side, a quarter of
// the memory, so a designer's next part is never the one that meets a limit.
TEST_F(ContentLimitsTest, TheShippedContentStaysWellInside) {
  for (const std::string& id : ListMapPartIds()) {
    const auto part = MapPartFile::LoadId(id);
    ASSERT_TRUE(part) << id;
    EXPECT_LE(part.Part->Objects.size(), static_cast<std::size_t>(ContentLimits::ObjectsPerPart / 4)) << id;
    EXPECT_LE(part.Part->Height, ContentLimits::PartHeight / 4) << id;
  }
  for (const auto& level : CommonLevelConfig(CommonLevelConfig::ResourcePath, 1).LevelsConfigs) {
    EXPECT_LE(level.MapPartIDs.size(), static_cast<std::size_t>(ContentLimits::PartsPerLevel / 4));
  }
  for (const auto& level : ChallengeLevelConfig(ChallengeLevelConfig::ResourcePath, 1).LevelsConfigs) {
    EXPECT_LE(level.MapPartIDs.size(), static_cast<std::size_t>(ContentLimits::PartsPerLevel / 4));
  }
  std::size_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::BuiltInRoot() / "Res")) {
    if (entry.path().extension() != ".png") continue;
    const auto header = engine::PngHeader::Read(entry.path());
    ASSERT_TRUE(header) << entry.path();
    EXPECT_LE(std::max(header->width, header->height), ContentLimits::PictureSide / 2) << entry.path();
    total += static_cast<std::size_t>(header->width) * static_cast<std::size_t>(header->height) * 4;
  }
  EXPECT_LE(total, ContentLimits::DecodedPictureBytes / 4);
  EXPECT_TRUE(PictureCheck::Problems().empty());
}

}  // namespace
