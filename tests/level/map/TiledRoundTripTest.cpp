// The editor round trip: what Tiled itself writes loads to the same part as our own files.
// A part saved as TMX (Tiled's own format) and exported to JSON by Tiled equals the JSON we
// write by hand or with tools/mapparts/gen_mapparts.py; every shipped part opened and saved
// by Tiled loads unchanged. Needs the `tiled` program (Debian package "tiled"); without it
// the tests are skipped with a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MapPartTestSupport.h"
#include "engine/resources/Resources.h"
#include "level/map/MapPartValidator.h"

namespace {

namespace fs = std::filesystem;
using mapparts_test::Describe;

const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures";

bool TiledInstalled() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  std::string folder;
  std::error_code error;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && fs::is_regular_file(fs::path(folder) / "tiled", error)) return true;
  }
  return false;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TiledRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TiledInstalled()) {
      GTEST_SKIP() << "the Tiled editor is not installed (apt-get install tiled): the editor round trip is not checked";
    }
    dir_ = fs::temp_directory_path() / ("hookline-tiled-" + std::to_string(::getpid()) + "-" +
                                        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    engine::Resources::ResetRoots();
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }

  // Tiled's own export, run without a display.
  fs::path Export(const fs::path& in, const std::string& outName) const {
    const fs::path out = dir_ / outName;
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json " + Quoted(in) + " " + Quoted(out) +
                                " >" + Quoted(dir_ / "tiled.log") + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command << "\n" << ReadAll(dir_ / "tiled.log");
    return out;
  }

  static MapPartFile Load(const fs::path& file) {
    MapPartFile::Result result = MapPartFile::Parse(ReadAll(file), "part");
    EXPECT_TRUE(result) << file << "\n" << Describe(result.Problems);
    return result ? *result.Part : MapPartFile{};
  }

  fs::path dir_;
};

TEST_F(TiledRoundTrip, TmxSavedByTiledLoadsAsOurJson) {
  const MapPartFile ours = Load(kFixtures / "RoundTrip.json");
  const MapPartFile tiled = Load(Export(kFixtures / "RoundTrip.tmx", "fromtmx.json"));
  ASSERT_EQ(ours.Objects.size(), 8u);
  EXPECT_EQ(tiled, ours);
  EXPECT_FLOAT_EQ(tiled.Height, 7.5f);
}

TEST_F(TiledRoundTrip, EveryShippedPartSurvivesTiledUnchanged) {
  const std::vector<std::string> ids = ListMapPartIds();
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    const auto file = engine::Resources::FindFile(std::string(MapPartFile::Folder) + id, {".json"});
    ASSERT_TRUE(file.has_value()) << id;
    const MapPartFile ours = Load(*file);
    const MapPartFile saved = Load(Export(*file, id + ".json"));
    EXPECT_EQ(saved, ours) << "part " << id << " changed when Tiled saved it";
  }
}

}  // namespace
