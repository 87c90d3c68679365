#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/render/FontLibrary.h"

namespace {

namespace fs = std::filesystem;
using engine::FontLibrary;

// HOOKLINE_FONTS: the game's own fonts (the page's subsets) in place of the system's files.
class FontFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("hookline-fonts-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder_ / "DejaVuSans.ttf",
                  fs::copy_options::overwrite_existing);
    setenv("HOOKLINE_FONTS", folder_.c_str(), 1);
    FontLibrary::Reset();
  }
  void TearDown() override {
    unsetenv("HOOKLINE_FONTS");
    FontLibrary::Reset();
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(FontFolderTest, FamiliesComeFromTheFolderAndNowhereElse) {
  EXPECT_EQ(FontLibrary::Locate(FontLibrary::kSans), folder_ / "DejaVuSans.ttf");
  EXPECT_NE(FontLibrary::Get(FontLibrary::kSans, 20), nullptr);
  // Missing from the folder: not looked for among the system's fonts.
  EXPECT_FALSE(FontLibrary::Locate(FontLibrary::kChinese).has_value());
  unsetenv("HOOKLINE_FONTS");
  FontLibrary::Reset();
  EXPECT_EQ(FontLibrary::Locate(FontLibrary::kSans), fs::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
}

}  // namespace
