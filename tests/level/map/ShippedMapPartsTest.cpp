// The map parts the game ships: they load, the level tables name only parts that exist,
// and their content keeps the plan of docs/tables.md (which level first brings what).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MapPartTestSupport.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "level/MapManager.h"
#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartValidator.h"

namespace {

namespace fs = std::filesystem;
using mapparts_test::Describe;

class ShippedMapParts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::ResetRoots();
    engine::log::SetConsole(false);
  }
  void TearDown() override {
    engine::Resources::ResetRoots();
    engine::log::SetConsole(true);
  }

  static std::vector<std::vector<std::string>> LevelParts() {
    std::vector<std::vector<std::string>> levels;
    for (const auto& level : CommonLevelConfig(CommonLevelConfig::ResourcePath, 1).LevelsConfigs) {
      levels.push_back(level.MapPartIDs);
    }
    return levels;
  }

  static MapPartFile Part(const std::string& id) {
    MapPartFile::Result result = MapPartFile::LoadId(id);
    EXPECT_TRUE(result) << Describe(result.Problems);
    return result ? *result.Part : MapPartFile{};
  }
};

TEST_F(ShippedMapParts, AllLoadWithoutProblems) {
  const std::vector<std::string> ids = ListMapPartIds();
  EXPECT_GE(ids.size(), 30u);
  const auto problems = CheckAllMapParts();
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ShippedMapParts, EveryIdOfTheLevelTablesExists) {
  std::vector<std::string> ids;
  for (const auto& level : LevelParts()) ids.insert(ids.end(), level.begin(), level.end());
  for (const auto& level : ChallengeLevelConfig(ChallengeLevelConfig::ResourcePath, 1).LevelsConfigs) {
    ids.insert(ids.end(), level.MapPartIDs.begin(), level.MapPartIDs.end());
  }
  ASSERT_GT(ids.size(), 100u);
  const auto problems = CheckMapPartIds(ids);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(ShippedMapParts, HeightsSixToTwelveWithAHookForTheFirstThrow) {
  for (const std::string& id : ListMapPartIds()) {
    if (id == MapManager::kApproachId) continue;  // under the map: below
    const MapPartFile part = Part(id);
    EXPECT_GE(part.Height, 6.0f) << id;
    EXPECT_LE(part.Height, 12.0f) << id;
    // The ball's automatic first hook reaches 1.5 from where it starts, near the origin.
    float nearest = 1e9f;
    for (const MapPartObject* node : part.OfClass("Node")) nearest = std::min(nearest, node->Position.Length());
    EXPECT_LE(nearest, 1.3f) << "part " << id;
  }
}

TEST_F(ShippedMapParts, TogetherUseEveryClassNodeKindAndSize) {
  std::set<std::string> classes;
  std::set<std::string> kinds;
  std::set<int> sizes;
  for (const std::string& id : ListMapPartIds()) {
    for (const MapPartObject& object : Part(id).Objects) {
      classes.insert(object.Class);
      if (object.Class == "Node") {
        kinds.insert(object.Text("Type"));
        sizes.insert(object.Int("NodeSize"));
      }
    }
  }
  std::set<std::string> all;
  for (const MapClassSpec& spec : MapPartCatalog::Classes()) all.insert(spec.Name);
  EXPECT_EQ(classes, all);
  EXPECT_EQ(kinds, (std::set<std::string>{"Common", "Unstable", "Snipe"}));
  EXPECT_EQ(sizes, (std::set<int>{1, 2, 3}));
}

// A key level with n keys lists n key parts, and a boss level ends with its boss part.
TEST_F(ShippedMapParts, KeysAndBossesOnlyInTheirOwnParts) {
  const std::set<std::string> keyParts{"16", "17", "18"};
  // The boss arenas; the last one holds the King and its guard.
  const std::map<std::string, std::size_t> bosses{{"25", 1}, {"26", 1}, {"57", 1}, {"58", 1},
                                                  {"59", 1}, {"60", 1}, {"61", 1}, {"62", 2}};
  for (const std::string& id : ListMapPartIds()) {
    const MapPartFile part = Part(id);
    EXPECT_EQ(part.OfClass("Key").size(), keyParts.contains(id) ? 1u : 0u) << "part " << id;
    const auto found = bosses.find(id);
    EXPECT_EQ(part.OfClass("Boss").size(), found != bosses.end() ? found->second : 0u) << "part " << id;
  }
  for (const MapPartObject& object : Part("25").Objects) {
    EXPECT_NE(object.Class, "Obstacle");
    if (object.Class == "Node") {
      EXPECT_EQ(object.Text("Type"), "Common");
    }
  }
}

// Each boss level is a set piece of its own: its own last part, a look for every boss, never
// fewer hit points than the boss level before, and more than one boss in the last.
TEST_F(ShippedMapParts, EveryBossLevelHasItsOwnArenaAndTheyGrowToTheLast) {
  std::set<std::string> arenas, looks;
  int levels = 0, lastHp = 0;
  std::size_t lastBosses = 0;
  for (const auto& level : CommonLevelConfig(CommonLevelConfig::ResourcePath, 1).LevelsConfigs) {
    if (level.Mode != CommonLevelConfig::BossLevel) continue;
    ++levels;
    ASSERT_FALSE(level.MapPartIDs.empty());
    const std::string arena = level.MapPartIDs.back();
    EXPECT_TRUE(arenas.insert(arena).second) << "part " << arena << " ends two boss levels";
    const MapPartFile part = Part(arena);
    const std::vector<const MapPartObject*> bosses = part.OfClass("Boss");
    ASSERT_FALSE(bosses.empty()) << "part " << arena;
    int hp = 0;
    for (const MapPartObject* boss : bosses) {
      hp += boss->Int("TotalHp");
      EXPECT_TRUE(looks.insert(boss->Text("Look")).second) << "part " << arena << ": look " << boss->Text("Look");
    }
    EXPECT_GE(hp, lastHp) << "part " << arena;
    lastHp = hp;
    lastBosses = bosses.size();
  }
  EXPECT_EQ(levels, 6);
  EXPECT_GT(lastBosses, 1u);
}

// Level 2's perfect release carries the ball from its one hook to the destination: its map
// holds that hook and nothing that stops, slows or pushes a rising ball.
TEST_F(ShippedMapParts, LevelTwoIsOneHookAndAClearFlight) {
  const auto levels = LevelParts();
  ASSERT_GE(levels.size(), 2u);
  int hooks = 0;
  for (const std::string& id : levels[1]) {
    for (const MapPartObject& object : Part(id).Objects) {
      if (object.Class == "Node") ++hooks;
      EXPECT_TRUE(object.Class == "Node" || object.Class == "Coin") << "part " << id << " has a " << object.Class;
    }
  }
  EXPECT_EQ(hooks, 1);
}

// What each level first brings: its tutorial level, or the level the plan gives it. No
// part shows a kind before that level, and that level does show it.
TEST_F(ShippedMapParts, EachKindFirstAppearsOnItsLevel) {
  const std::map<std::string, int> firstLevel{
      {"AccelerateArea", 4}, {"SlowDown", 5},  {"MixedSizes", 10}, {"Boss", 11},           {"AccelerateBall", 12},
      {"Key", 14},           {"Obstacle", 16}, {"Snipe", 22},      {"DecelerateArea", 30}, {"Unstable", 40},
  };
  std::map<std::string, std::set<std::string>> kindsOfPart;
  for (const std::string& id : ListMapPartIds()) {
    std::set<int> sizes;
    for (const MapPartObject& object : Part(id).Objects) {
      kindsOfPart[id].insert(object.Class);
      if (object.Class == "Node") {
        kindsOfPart[id].insert(object.Text("Type"));
        sizes.insert(object.Int("NodeSize"));
      }
    }
    if (sizes.size() > 1) kindsOfPart[id].insert("MixedSizes");
  }
  std::map<std::string, int> seenFirst;
  const auto levels = LevelParts();
  for (std::size_t level = 0; level < levels.size(); ++level) {
    for (const std::string& id : levels[level]) {
      for (const std::string& kind : kindsOfPart[id]) seenFirst.emplace(kind, static_cast<int>(level) + 1);
    }
  }
  for (const auto& [kind, level] : firstLevel) {
    EXPECT_EQ(seenFirst[kind], level) << kind;
  }
}

class MapPartRoots : public ShippedMapParts {
 protected:
  void SetUp() override {
    ShippedMapParts::SetUp();
    dir_ = fs::temp_directory_path() /
           ("hookline-mapparts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "MapParts");
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ShippedMapParts::TearDown();
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "MapParts" / name) << text; }

  fs::path dir_;
};

// A designer's folder (--resources) comes first: its parts hide built-in ones of the same id
// and add new ones, and their problems name the designer's file.
TEST_F(MapPartRoots, ADesignersFolderOverridesAndAdds) {
  Write("3.json", "{ broken");
  Write("99.json", mapparts_test::Map(6, mapparts_test::json::array()).dump());
  engine::Resources::AddRoot(dir_);
  const std::vector<std::string> ids = ListMapPartIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "99"), ids.end());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "3"), 1);
  const auto problems = CheckAllMapParts();
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  EXPECT_EQ(problems[0].file, (dir_ / "MapParts" / "3.json").string());
  EXPECT_EQ(problems[0].message.rfind("not JSON", 0), 0u);
  EXPECT_TRUE(CheckMapPartIds({"99"}).empty());
}

TEST_F(MapPartRoots, MissingAndEmptyIdsAreReportedOnce) {
  const auto problems = CheckMapPartIds({"1", "nope", "", "nope", "40"});
  ASSERT_EQ(problems.size(), 2u) << Describe(problems);
  EXPECT_EQ(problems[0].file, "MapParts/nope.json");
  EXPECT_NE(problems[0].message.find("\"nope\""), std::string::npos);
  EXPECT_EQ(problems[1].message, "an empty map-part id");
  // An id that tries to climb out of the resource folders names no part.
  EXPECT_EQ(CheckMapPartIds({"../Data/CSV/x"}).size(), 1u);
  EXPECT_FALSE(MapPartFile::LoadId("nope"));
}

}  // namespace
