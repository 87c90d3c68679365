// A copy made by Instantiate points at its own objects, never back into the original: each
// shipped scene is gathered under one object and copied whole, and the bytes of every game
// component of the copy are read for pointers into the original. A pointer member that a class
// forgot to list in kReferences (or in its RemapReferences) shows up here, named with its class
// and offset. Not seen: a member left out by a copy constructor written on purpose (the copy's
// is empty), and pointers kept on the heap (a vector's items).
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/BallLine.h"
#include "gameplay/CollectableObj.h"
#include "level/assembly/AssemblyFixture.h"
#include "scenes/game/GameScene.h"
#include "scenes/playground/PlaygroundScene.h"
#include "scenes/start/StartScene.h"

namespace assemblytest {
namespace {

std::string ClassName(const engine::Component& component) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : typeid(component).name();
}

// Where the objects of one hierarchy live: each object and each component as a byte range.
class Footprint {
 public:
  explicit Footprint(const engine::GameObject& root) { Add(root); }

  // What `address` falls into, or empty.
  std::string Owner(std::uintptr_t address) const {
    auto it = ranges_.upper_bound(address);
    if (it == ranges_.begin()) return {};
    --it;
    return address < it->first + it->second.size ? it->second.what : std::string{};
  }

 private:
  struct Range {
    std::size_t size;
    std::string what;
  };
  void Add(const engine::GameObject& object) {
    ranges_[reinterpret_cast<std::uintptr_t>(&object)] = {sizeof(engine::GameObject), "object " + object.name()};
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
      const auto* start = static_cast<const char*>(dynamic_cast<const void*>(component));
      ranges_[reinterpret_cast<std::uintptr_t>(start)] = {component->ObjectSize(),
                                                          ClassName(*component) + " on " + object.name()};
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Add(object.GetChild(i));
  }
  std::map<std::uintptr_t, Range> ranges_;
};

struct Finding {
  std::string where;  // the copy's class and object, and the member's offset
  std::string what;
};

// Callbacks of the moment, bound by the original to a neighbour and bound again by a copy when
// it starts or throws: a copy carries the original's until then. Their bytes are not read.
struct Skipped {
  std::size_t from;
  std::size_t to;
};
std::vector<Skipped> CallbacksOf(const engine::Component& component) {
  const auto* base = static_cast<const char*>(dynamic_cast<const void*>(&component));
  auto range = [base](const auto& member) {
    const auto from = static_cast<std::size_t>(reinterpret_cast<const char*>(&member) - base);
    return Skipped{from, from + sizeof(member)};
  };
  if (const auto* line = dynamic_cast<const BallLine*>(&component)) return {range(line->OnHookedTargetAction)};
  if (const auto* pickup = dynamic_cast<const CollectableObj*>(&component)) return {range(pickup->OnOnArriveAction)};
  return {};
}

// Every pointer-sized, pointer-aligned value inside the copy's components that points into
// the original's footprint. The engine's own components are left to their own tests: the
// game's components are the ones that list their references by hand.
void Scan(const engine::GameObject& original, const engine::GameObject& copy, const Footprint& footprint,
          std::vector<Finding>& findings, std::set<std::string>& kinds) {
  const std::vector<engine::Component*> originals = original.GetComponents<engine::Component>();
  const std::vector<engine::Component*> copies = copy.GetComponents<engine::Component>();
  ASSERT_EQ(originals.size(), copies.size()) << copy.name();
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const std::string name = ClassName(*copies[i]);
    if (name.rfind("engine::", 0) == 0) continue;
    kinds.insert(name);
    const auto* to = static_cast<const char*>(dynamic_cast<const void*>(copies[i]));
    const std::size_t size = copies[i]->ObjectSize();
    EXPECT_GT(size, 0u) << name << " does not derive through engine::Cloneable";
    const std::vector<Skipped> skipped = CallbacksOf(*copies[i]);
    for (std::size_t at = 0; at + sizeof(std::uintptr_t) <= size; at += alignof(std::uintptr_t)) {
      const bool callback =
          std::any_of(skipped.begin(), skipped.end(), [at](Skipped s) { return at >= s.from && at < s.to; });
      if (callback) continue;
      std::uintptr_t value = 0;
      std::memcpy(&value, to + at, sizeof(value));
      if (const std::string target = footprint.Owner(value); !target.empty()) {
        findings.push_back(
            {name + " on " + copy.name() + " +" + std::to_string(at), "still points at the original's " + target});
      }
    }
  }
  for (std::size_t i = 0; i < copy.childCount(); ++i) {
    Scan(original.GetChild(i), copy.GetChild(i), footprint, findings, kinds);
  }
}

struct SceneCase {
  const char* name;
  const char* scene;
  GameMode mode;
  int level;          // the row of its table
  std::size_t kinds;  // at least this many of the game's component classes in it
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class CopyReferences : public AssemblyTest, public ::testing::WithParamInterface<SceneCase> {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    engine::Resources::ResetRoots();
    GameScene::Register();
    StartScene::Register();
    PlaygroundScene::Register();
  }

  static void Choose(const SceneCase& c) {
    GameSceneConfig& config = GameSceneConfig::Instance();
    config.Mode = c.mode;
    config.LevelIndex = c.level;
    if (c.mode == GameMode::LevelMode) {
      const CommonLevelConfig table(CommonLevelConfig::ResourcePath, 1);
      config.LevelConfig = table.LevelsConfigs.at(static_cast<std::size_t>(c.level - 1));
    } else {
      const ChallengeLevelConfig table(ChallengeLevelConfig::ResourcePath, 1);
      config.ChallengeLevelConfig = table.LevelsConfigs.at(static_cast<std::size_t>(c.level - 1));
    }
  }
};

TEST_P(CopyReferences, ACopyOfEveryObjectPointsOnlyAtItsOwnObjects) {
  const SceneCase& c = GetParam();
  Choose(c);
  engine::SceneManager::LoadScene(c.scene);
  loop->RunFrames(30);  // the map is built and the first hook made
  std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  for (engine::GameObject* kept : engine::SceneManager::KeptObjects().GetRootGameObjects()) roots.push_back(kept);
  // The whole scene under one object, so that a reference from any object to any other lies
  // inside the copied hierarchy and must be redirected; the copy goes under an inactive holder,
  // where nothing in it wakes, so what is read is what the copy itself made.
  engine::GameObject& scene = engine::GameObject::Create("Scene");
  for (engine::GameObject* root : roots) {
    if (!root->isDestroyed()) root->transform().SetParent(&scene.transform());
  }
  engine::GameObject& holder = engine::GameObject::Create("Copies");
  holder.SetActive(false);
  const Footprint original(scene);
  std::vector<Finding> findings;
  std::set<std::string> kinds;
  Scan(scene, engine::Instantiate(scene, &holder.transform()), original, findings, kinds);
  for (const Finding& f : findings) ADD_FAILURE() << f.where << " " << f.what;
  EXPECT_GE(kinds.size(), c.kinds) << "the scene was not built";
  std::string seen;
  for (const std::string& kind : kinds) seen += kind + " ";
  RecordProperty("kinds", seen);
  engine::Destroy(holder);
  engine::Destroy(scene);
  loop->Frame();
}

INSTANTIATE_TEST_SUITE_P(Scenes, CopyReferences,
                         ::testing::Values(SceneCase{"FirstLevel", GameScene::kName, GameMode::LevelMode, 1, 30},
                                           SceneCase{"BossLevel", GameScene::kName, GameMode::LevelMode, 21, 40},
                                           SceneCase{"LastLevel", GameScene::kName, GameMode::LevelMode, 60, 40},
                                           SceneCase{"Challenge", GameScene::kName, GameMode::ChallengeMode, 1, 30},
                                           SceneCase{"Start", StartScene::kName, GameMode::LevelMode, 1, 5},
                                           SceneCase{"Playground", PlaygroundScene::kName, GameMode::LevelMode, 1, 8}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace assemblytest
