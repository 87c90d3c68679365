// Every level the game ships, assembled as the game scene assembles it (without a window)
// from the real part files and tables: every part lands on the stack where the heights say,
// every object of its file is built, inside the map and inside its own part. Once with a
// marker for each object (the assembly alone), once with the game scene's own builders.
#include <string>
#include <utility>
#include <vector>

#include "AssemblyFixture.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/Node.h"
#include "level/map/MapPartCatalog.h"
#include "level/map/MapPartFile.h"
#include "level/map/builders/NodeBuilder.h"
#include "level/map/builders/RegisterMapObjectBuilders.h"
#include "scenes/playground/SwingTuning.h"

namespace assemblytest {
namespace {

using Events = MessageSystemEvents;

// The view is 5 units wide: x from -2.5 to 2.5.
constexpr float kHalfWidth = 2.5f;
constexpr float kSlack = 1e-3f;

class ShippedLevels : public AssemblyTest {
 protected:
  // A marker at each object's place for the classes built elsewhere: what is checked is
  // the assembly alone.
  static void RegisterMarkers() {
    NodeBuilder::Register(SwingTuning::Nodes());
    for (const MapClassSpec& kind : MapPartCatalog::Classes()) {
      if (std::string(kind.Name) == NodeBuilder::kClass) continue;
      MapObjectBuilders::Register(kind.Name, [](const MapPartObject& object, MapBuildContext& context) {
        engine::GameObject& marker = engine::GameObject::Create(object.Class, &context.partRoot->transform());
        marker.transform().SetLocalPosition(object.Position);
        return &marker;
      });
    }
  }
  // What the game scene registers.
  static void RegisterGameBuilders() {
    NodeBuilder::Register(SwingTuning::Nodes());
    RegisterMapObjectBuilders();
  }

  // The height and the number of objects of each part, from its file.
  static std::vector<std::pair<float, std::size_t>> PartsInFiles(const std::vector<std::string>& ids) {
    std::vector<std::pair<float, std::size_t>> parts;
    for (const std::string& id : ids) {
      const MapPartFile::Result part = MapPartFile::LoadId(id);
      EXPECT_TRUE(part) << id;
      if (part) parts.emplace_back(part.Part->Height, part.Part->Objects.size());
    }
    return parts;
  }

  // Builds the level in a fresh scene and checks it; `what` names it in failures.
  void CheckLevel(const std::string& what, const std::vector<std::string>& ids, bool challenge) {
    SCOPED_TRACE(what);
    ReloadScene();
    published.clear();
    const auto expected = PartsInFiles(ids);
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
    ASSERT_EQ(manager.LevelMapParts.size(), expected.size());
    float bottom = 0.0f;
    for (std::size_t p = 0; p < expected.size(); ++p) {
      const MapPart& part = *manager.LevelMapParts[p];
      EXPECT_FLOAT_EQ(part.Height, expected[p].first);
      EXPECT_EQ(part.transform().position(), (engine::Vec2{0.0f, bottom}));
      const engine::GameObject& root = part.gameObject();
      std::size_t built = 0;
      for (std::size_t i = 0; i < root.childCount(); ++i) {
        const engine::GameObject& object = root.GetChild(i);
        if (object.isTemplate()) continue;  // the hook flash the nodes copy
        ++built;
        const engine::Vec2 at = object.transform().position();
        EXPECT_LE(std::abs(at.x), kHalfWidth + kSlack) << object.Path();
        EXPECT_GE(at.y, bottom - kSlack) << object.Path() << " below its part";
        EXPECT_LE(at.y, bottom + part.Height + kSlack) << object.Path() << " above its part";
      }
      EXPECT_EQ(built, expected[p].second) << ids[p];
      bottom += part.Height;
    }
    EXPECT_NEAR(map.MapLength, bottom, kSlack);
    for (const Node* node : engine::FindObjectsOfType<Node>()) {
      EXPECT_NE(node->GetComponent<engine::Rigidbody2D>()->body(), nullptr) << node->gameObject().Path();
      const float y = node->transform().position().y;
      EXPECT_TRUE(y >= 0.0f && y <= map.MapLength) << node->gameObject().Path() << " outside the map";
    }
  }

  void CheckEveryLevel() {
    const CommonLevelConfig levels(CommonLevelConfig::ResourcePath, 1);
    ASSERT_GE(levels.LevelsConfigs.size(), 40u);
    for (std::size_t i = 0; i < levels.LevelsConfigs.size(); ++i) {
      CheckLevel("level " + std::to_string(i + 1), levels.LevelsConfigs[i].MapPartIDs, false);
    }
    const ChallengeLevelConfig challenges(ChallengeLevelConfig::ResourcePath, 1);
    ASSERT_GE(challenges.LevelsConfigs.size(), 10u);
    for (const ChallengeLevelConfig::Config& level : challenges.LevelsConfigs) {
      CheckLevel("challenge " + level.LevelIndex, level.MapPartIDs, true);
    }
  }
};

TEST_F(ShippedLevels, EveryLevelStacksEveryObjectInsideItsPart) {
  RegisterMarkers();
  CheckEveryLevel();
  const auto complaints = Complaints();
  EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);
}

TEST_F(ShippedLevels, EveryLevelBuildsWithTheGameScenesBuildersWithoutAComplaint) {
  RegisterGameBuilders();
  CheckEveryLevel();
  const auto complaints = Complaints();
  EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);
}

TEST_F(ShippedLevels, LevelOneStartsWithAHookWithinReachOfTheBall) {
  RegisterGameBuilders();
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
