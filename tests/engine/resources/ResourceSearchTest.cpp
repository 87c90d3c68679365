// Finding the program's resources folder: next to the program, the install layout, the
// source tree, or the override alone.
#include <gtest/gtest.h>

#include <fstream>

#include "../system/TempFolder.h"
#include "engine/resources/ResourceSearch.h"

namespace {

using engine::ResourceSearch;
namespace fs = std::filesystem;

// A prefix with a program folder and whichever resources folders a case makes.
class ResourceSearchTest : public ::testing::Test {
 public:
  // Only the program folder and the source folder are made here. The other two resources folders
  // start out absent, so a test that wants one creates it itself.
  void SetUp() override {
    fs::create_directories(bin());
    fs::create_directories(source());
  }
  // These accessors are public because the case table below takes pointers to them through the
  // fixture's own name, which a derived test class may not do with protected members.
  fs::path bin() const { return root_ / "prefix/bin"; }
  fs::path nextTo() const { return root_ / "prefix/bin/resources"; }
  fs::path shared() const { return root_ / "prefix/share/hookline"; }
  fs::path source() const { return root_ / "src/resources"; }

 protected:
  TempFolder root_;
};

TEST_F(ResourceSearchTest, TheFirstExistingPlaceWinsInInstallOrder) {
  struct Case {
    const char* name;
    bool nextTo, shared, source;
    // Expected place as a pointer to member; it is called on the running fixture, whose temporary
    // root the path depends on.
    fs::path (ResourceSearchTest::*expected)() const;
  };
  const Case cases[] = {
      {"all three", true, true, true, &ResourceSearchTest::nextTo},
      {"installed", false, true, true, &ResourceSearchTest::shared},
      {"build tree only", false, false, true, &ResourceSearchTest::source},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one temporary tree, so all three places are cleared first; otherwise a folder
    // from the row before would win in this one.
    fs::remove_all(nextTo());
    fs::remove_all(shared());
    fs::remove_all(source());
    if (c.nextTo) fs::create_directories(nextTo());
    if (c.shared) fs::create_directories(shared());
    if (c.source) fs::create_directories(source());
    const ResourceSearch search("", bin(), source());
    EXPECT_EQ(search.Found(), (this->*c.expected)());
  }
}

TEST_F(ResourceSearchTest, NothingFoundNamesEveryPlaceAndTheVariable) {
  // SetUp made this folder; without it none of the three places exists.
  fs::remove_all(source());
  const ResourceSearch search("", bin(), source());
  EXPECT_EQ(search.Found(), std::nullopt);
  const std::string message = search.Missing();
  for (const fs::path& place : {nextTo(), shared(), source()}) {
    EXPECT_NE(message.find(place.string()), std::string::npos) << message;
  }
  EXPECT_NE(message.find("HOOKLINE_RESOURCES"), std::string::npos) << message;
}

TEST_F(ResourceSearchTest, TheOverrideIsTheOnlyPlaceAndAMissingOneIsNamed) {
  // An existing install folder gives a wrong fallback something to find, so the nullopt below
  // proves that the override alone was searched.
  fs::create_directories(shared());
  const fs::path chosen = root_ / "mine";
  const ResourceSearch search(chosen.string(), bin(), source());
  EXPECT_EQ(search.Places(), std::vector<fs::path>{chosen});
  EXPECT_EQ(search.Found(), std::nullopt) << "an override that is not there must not fall back silently";
  EXPECT_NE(search.Missing().find(chosen.string()), std::string::npos) << search.Missing();
  fs::create_directories(chosen);
  // The same search object now finds the folder it missed above, so Found looks at the disk on
  // every call and not just in the constructor.
  EXPECT_EQ(search.Found(), chosen);
}

TEST_F(ResourceSearchTest, AFileIsNotAResourcesFolder) {
  // An ofstream creates no folders, so the parent has to exist first. The install place then holds
  // a plain file, and a search that only asked whether the path exists would stop there before
  // reaching the source tree.
  fs::create_directories(shared().parent_path());
  { std::ofstream(shared()) << "not a folder"; }
  EXPECT_EQ(ResourceSearch("", bin(), source()).Found(), source());
}

}  // namespace
