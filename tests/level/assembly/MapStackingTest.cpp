// Stacking the parts a level names: where each copy goes, the map's length, what the build
// announces, and what a bad id or a garbled request does.
#include <string>
#include <vector>

#include "AssemblyFixture.h"
#include "core/PayloadJson.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"

namespace assemblytest {
namespace {

using Events = MessageSystemEvents;

// Each test writes part files, makes a manager and then either publishes a level record or calls
// Draw directly. The manager has to exist before the record is published, since it hears the
// request over the bus. Results are read from its LevelMapParts and from the length in the
// announced map.
class MapStacking : public AssemblyTest {
 protected:
  // Parts "h<height>" of the given heights, each with one hook near its origin.
  void WriteHeights(const std::vector<int>& heights) const {
    for (int h : heights) WritePart("h" + std::to_string(h), h, json::array({NodeAt(1, 0.0, 0.5, h)}));
  }
  // The heights come in LevelMapParts order, so comparing the whole list checks the order of the
  // parts as well as their places.
  static std::vector<float> PlacedYs(const MapManager& manager) {
    std::vector<float> ys;
    for (const MapPart* part : manager.LevelMapParts) ys.push_back(part->transform().localPosition().y);
    return ys;
  }
};

TEST_F(MapStacking, PartsStackBottomUpByTheirHeights) {
  struct Case {
    const char* what;
    std::vector<std::string> ids;
    std::vector<float> ys;
    float length;
  };
  // The files lie in the test's folder on disk and outlast ReloadScene, so one write serves all
  // the cases.
  WriteHeights({8, 6, 10, 4});
  const std::vector<Case> cases{
      {"one part of height 8", {"h8"}, {0.0f}, 8.0f},
      {"heights 6, 10 and 4", {"h6", "h10", "h4"}, {0.0f, 6.0f, 16.0f}, 20.0f},
      {"no parts", {}, {}, 0.0f},
      {"the same part twice", {"h4", "h4"}, {0.0f, 4.0f}, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reload removes the last case's manager, which would otherwise answer the next request
    // too. Clearing `published` keeps Announced() from finding the last case's map.
    ReloadScene();
    published.clear();
    MapManager& manager = MakeManager();
    CommonLevelConfig::Config level;
    level.MapPartIDs = c.ids;
    Publish(Events::Map::InitLevelModeMap, level);
    // Each part starts where the one below ends: heights 6, 10 and 4 go to 0, 6 and 16, and the
    // length is 16 + 4 = 20.
    EXPECT_EQ(PlacedYs(manager), c.ys);
    // Announced() gives -1 when nothing was published, so the 0 expected for a level without parts
    // proves that an empty map is announced too.
    EXPECT_FLOAT_EQ(Announced().MapLength, c.length);
    EXPECT_FLOAT_EQ(manager.BaseDrawY, c.length);
    EXPECT_TRUE(manager.DidMapInitFinish);
    EXPECT_EQ(manager.Mode, GameMode::LevelMode);
    EXPECT_EQ(manager.Map->childCount(), c.ids.size());  // every occurrence its own copy
  }
}

// The approach lies under the first part, its top at the map's origin, once per scene; it is
// none of the level's parts and leaves the map's length alone.
TEST_F(MapStacking, TheApproachLiesUnderTheMapOnceAndAddsNoLength) {
  WriteHeights({4});
  MapManager& manager = MakeManager(true);
  CommonLevelConfig::Config level;
  level.MapPartIDs = {"h4", "h4"};
  Publish(Events::Map::InitLevelModeMap, level);
  ASSERT_NE(manager.Approach, nullptr) << "the shipped approach was not laid";
  EXPECT_GT(manager.Approach->Height, 0.0f);
  // Parts are placed by their bottom, so a y of minus its own height puts the approach's top at 0,
  // where the first part begins.
  EXPECT_FLOAT_EQ(manager.Approach->transform().localPosition().y, -manager.Approach->Height);
  EXPECT_EQ(manager.LevelMapParts.size(), 2u);
  EXPECT_EQ(std::find(manager.LevelMapParts.begin(), manager.LevelMapParts.end(), manager.Approach),
            manager.LevelMapParts.end());
  EXPECT_FLOAT_EQ(Announced().MapLength, 8.0f);
  EXPECT_EQ(manager.Map->childCount(), 3u);

  MapPart* first = manager.Approach;
  Publish(Events::Map::InitLevelModeMap, level);  // a second build stacks above, without a second approach
  EXPECT_EQ(manager.Approach, first);
  // The 3 children from the first build plus two more copies of h4. A second approach would make
  // it 6.
  EXPECT_EQ(manager.Map->childCount(), 5u);
}

TEST_F(MapStacking, AnOffsetInTheTemplateIsReplacedByTheStackPlace) {
  WriteHeights({6});
  MapManager& manager = MakeManager();
  // This is the scene's kept template, the one Draw copies, so the offsets set on it below would
  // carry over to each copy unless Draw overwrote x, y and z.
  MapPart* pref = manager.GetMapPartPref("h6");
  ASSERT_NE(pref, nullptr);
  pref->transform().SetLocalPosition({1.5f, -2.0f});
  pref->transform().SetLocalZ(3.0f);
  Map map;
  manager.Draw({"h6", "h6"}, map);
  EXPECT_FLOAT_EQ(map.MapLength, 12.0f);
  ASSERT_EQ(manager.LevelMapParts.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const engine::Transform& at = manager.LevelMapParts[i]->transform();
    // The container sits at the origin, so world positions equal the places in the stack: 0 and 6.
    EXPECT_EQ(at.position(), (engine::Vec2{0.0f, 6.0f * static_cast<float>(i)}));
    EXPECT_FLOAT_EQ(at.z(), 0.0f);
  }
}

TEST_F(MapStacking, AChallengeRecordBuildsInChallengeMode) {
  WriteHeights({6, 4});
  MapManager& manager = MakeManager();
  ChallengeLevelConfig::Config level;
  level.LevelIndex = "3";
  level.MapPartIDs = {"h6", "h4"};
  Publish(Events::Map::InitChallengeModeMap, level);
  // The fixture sets GameSceneConfig to LevelMode, so this mode can only follow from the kind of
  // request.
  EXPECT_EQ(manager.Mode, GameMode::ChallengeMode);
  EXPECT_EQ(PlacedYs(manager), (std::vector<float>{0.0f, 6.0f}));
  EXPECT_FLOAT_EQ(Announced().MapLength, 10.0f);
}

TEST_F(MapStacking, TheMapIsAnnouncedOnceItIsCompleteAndBeforeTheFlagIsSet) {
  WriteHeights({6, 4});
  MapManager& manager = MakeManager();
  // Both start at the opposite of what is expected, so the test also fails if the announcement
  // never comes.
  std::size_t partsWhenAnnounced = 0;
  bool flagWhenAnnounced = true;
  // This takes the place of the fixture's observer, so `published` stays empty and Announced() is
  // of no use here. The lambda refers to locals of this test; TearDown removes it before it resets
  // the engine.
  EventManager::instance().SetPublishObserver([&](std::string_view name, const EventMessage*) {
    if (name != Events::Map::MapInitFinish.str()) return;
    partsWhenAnnounced = manager.LevelMapParts.size();
    flagWhenAnnounced = manager.DidMapInitFinish;
  });
  CommonLevelConfig::Config level;
  level.MapPartIDs = {"h6", "h4"};
  Publish(Events::Map::InitLevelModeMap, level);
  EXPECT_EQ(partsWhenAnnounced, 2u);
  EXPECT_FALSE(flagWhenAnnounced);
  EXPECT_TRUE(manager.DidMapInitFinish);
  // A trace shows the length.
  const EventMessage announced(Map{10.0f});
  EXPECT_EQ(PayloadJson::ToJson(&announced), (nlohmann::json{{"MapLength", 10.0}}));
}

TEST_F(MapStacking, APartThatCannotBeLoadedIsLeftOutAndNamed) {
  WriteHeights({6, 4});
  WriteText("broken", "{ \"type\": \"map\", ");
  MapManager& manager = MakeManager();
  CommonLevelConfig::Config level;
  // The parts that fail take up no height: h6 lies at 0 and h4 directly on it at 6, for a length
  // of 10. "broken" is named twice to show that its failure is remembered and not reported again.
  level.MapPartIDs = {"h6", "broken", "missing", "h4", "broken"};
  Publish(Events::Map::InitLevelModeMap, level);
  EXPECT_EQ(PlacedYs(manager), (std::vector<float>{0.0f, 6.0f}));
  EXPECT_FLOAT_EQ(Announced().MapLength, 10.0f);
  const auto complaints = Complaints();
  EXPECT_EQ(Complained(complaints, {"\"broken\"", "cannot be loaded"}), 1) << "once per scene";
  // The quoted "\"broken\"" above matches the complaint about the id, and the file name here
  // matches the one about its contents, so the two are counted apart.
  EXPECT_EQ(Complained(complaints, {"broken.json"}), 1) << "the file's own problem";
  EXPECT_EQ(Complained(complaints, {"\"missing\"", "cannot be loaded"}), 1);
}

TEST_F(MapStacking, ASecondRequestStacksAboveTheFirstAndIsReported) {
  WriteHeights({6, 4});
  MapManager& manager = MakeManager();
  CommonLevelConfig::Config first;
  first.MapPartIDs = {"h6"};
  CommonLevelConfig::Config second;
  second.MapPartIDs = {"h4"};
  Publish(Events::Map::InitLevelModeMap, first);
  // Drops what the first build logged, so the count below covers the second request alone.
  Complaints();
  Publish(Events::Map::InitLevelModeMap, second);
  EXPECT_EQ(PlacedYs(manager), (std::vector<float>{0.0f, 6.0f}));
  // The second build goes on from the height the first one reached, so the latest announcement
  // gives the whole stack, 6 + 4, and not just the new part's 4.
  EXPECT_FLOAT_EQ(Announced().MapLength, 10.0f);
  EXPECT_EQ(Complained(Complaints(), {"second map build"}), 1);
}

}  // namespace
}  // namespace assemblytest
