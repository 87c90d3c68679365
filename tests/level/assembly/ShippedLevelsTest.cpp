// Every level the game ships, assembled as the game scene assembles it (without a window):
// the real part files and tables, the real node builder, and for the classes whose builders
// live elsewhere a marker at the object's place. Every part lands on the stack where the
// heights say, and every object inside the map and inside its own part.
#include <string>
#include <vector>

#include "AssemblyFixture.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/Node.h"
#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartFile.h"
#include "level/map/builders/NodeBuilder.h"
#include "scenes/playground/SwingTuning.h"

namespace assemblytest {
namespace {

using Events = MessageSystemEvents;

// The view is 5 units wide: x from -2.5 to 2.5.
constexpr float kHalfWidth = 2.5f;
constexpr float kSlack = 1e-3f;

class ShippedLevels : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    NodeBuilder::Register(SwingTuning::Nodes());
    for (const MapClassSpec& spec : MapPartCatalog::Classes()) {
      if (std::string(spec.Name) == NodeBuilder::kClass) continue;
      MapObjectBuilders::Register(spec.Name, [](const MapPartObject& object, MapBuildContext& context) {
        engine::GameObject& marker = engine::GameObject::Create(object.Class, &context.partRoot->transform());
        marker.transform().SetLocalPosition(object.Position);
        return &marker;
      });
    }
  }

  // The objects the file of each part holds, by class, added up over the level.
  static std::map<std::string, int> ObjectsInFiles(const std::vector<std::string>& ids, float& length) {
    std::map<std::string, int> counts;
    length = 0.0f;
    for (const std::string& id : ids) {
      const MapPartFile::Result part = MapPartFile::LoadId(id);
      EXPECT_TRUE(part) << id;
      if (!part) continue;
      length += part.Part->Height;
      for (const MapPartObject& object : part.Part->Objects) ++counts[object.Class];
    }
    return counts;
  }

  // Builds the level in a fresh scene and checks it; `what` names it in failures.
  void CheckLevel(const std::string& what, const std::vector<std::string>& ids, bool challenge) {
    SCOPED_TRACE(what);
    ReloadScene();
    published.clear();
    float length = 0.0f;
    const std::map<std::string, int> expected = ObjectsInFiles(ids, length);
    MapManager& manager = MakeManager();
    if (challenge) {
      ChallengeLevelConfig::Config level;
      level.MapPartIDs = ids;
      Publish(Events::Map::InitChallengeModeMap, level);
    } else {
      CommonLevelConfig::Config level;
      level.MapPartIDs = ids;
      Publish(Events::Map::InitLevelModeMap, level);
    }
    const Map map = Announced();
    EXPECT_NEAR(map.MapLength, length, kSlack);
    ASSERT_EQ(manager.LevelMapParts.size(), ids.size());

    std::map<std::string, int> built;
    float bottom = 0.0f;
    for (const MapPart* part : manager.LevelMapParts) {
      EXPECT_EQ(part->transform().position(), (engine::Vec2{0.0f, bottom}));
      const engine::GameObject& root = part->gameObject();
      for (std::size_t i = 0; i < root.childCount(); ++i) {
        const engine::GameObject& object = root.GetChild(i);
        if (object.isTemplate()) continue;  // the hook flash the nodes copy
        ++built[object.GetComponent<Node>() ? std::string("Node") : object.name()];
        const engine::Vec2 at = object.transform().position();
        EXPECT_LE(std::abs(at.x), kHalfWidth + kSlack) << object.Path();
        EXPECT_GE(at.y, bottom - kSlack) << object.Path() << " below its part";
        EXPECT_LE(at.y, bottom + part->Height + kSlack) << object.Path() << " above its part";
        EXPECT_TRUE(at.y >= -kSlack && at.y <= map.MapLength + kSlack) << object.Path() << " outside the map";
      }
      bottom += part->Height;
    }
    EXPECT_EQ(built, expected);
    for (const Node* node : engine::FindObjectsOfType<Node>()) {
      EXPECT_NE(node->GetComponent<engine::Rigidbody2D>()->body(), nullptr) << node->gameObject().Path();
    }
    EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<Node>().size()), expected.count("Node") ? expected.at("Node") : 0);
  }
};

TEST_F(ShippedLevels, EveryLevelModeLevelAssemblesInsideItsMap) {
  const CommonLevelConfig table(CommonLevelConfig::ResourcePath, 1);
  ASSERT_GE(table.LevelsConfigs.size(), 40u);
  for (std::size_t i = 0; i < table.LevelsConfigs.size(); ++i) {
    CheckLevel("level " + std::to_string(i + 1), table.LevelsConfigs[i].MapPartIDs, false);
  }
  EXPECT_TRUE(Complaints().empty()) << testing::PrintToString(Complaints());
}

TEST_F(ShippedLevels, EveryChallengeLevelAssemblesInsideItsMap) {
  const ChallengeLevelConfig table(ChallengeLevelConfig::ResourcePath, 1);
  ASSERT_GE(table.LevelsConfigs.size(), 10u);
  for (const ChallengeLevelConfig::Config& level : table.LevelsConfigs) {
    CheckLevel("challenge " + level.LevelIndex, level.MapPartIDs, true);
  }
  EXPECT_TRUE(Complaints().empty());
}

TEST_F(ShippedLevels, LevelOneStartsWithAHookWithinReachOfTheBall) {
  const CommonLevelConfig table(CommonLevelConfig::ResourcePath, 1);
  ASSERT_FALSE(table.LevelsConfigs.empty());
  MapManager& manager = MakeManager();
  Map map;
  manager.Draw(table.LevelsConfigs.front().MapPartIDs, map);
  float nearest = 1e9f;
  for (const Node* node : engine::FindObjectsOfType<Node>()) {
    nearest = std::min(nearest, node->transform().position().Length());
  }
  // The ball waits at the origin and hooks by itself with the longest line.
  EXPECT_LE(nearest, 1.5f);
}

}  // namespace
}  // namespace assemblytest
