// The part templates: built once per scene and freed with it, inert while their copies live,
// objects made by the registered builders (links after all of them), and what a missing
// builder or a failing one does.
#include <string>
#include <vector>

#include "AssemblyFixture.h"
#include "core/EventHandler.h"
#include "core/MessageSystemBehaviour.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Cloneable.h"
#include "gameplay/Node.h"
#include "level/map/MapPartTemplates.h"
#include "level/map/builders/NodeBuilder.h"
#include "scenes/playground/SwingTuning.h"

namespace assemblytest {
namespace {

// No test publishes this event. They read its handler count on the bus instead, which shows how
// many Listener components have woken.
const EventName kPing{"Test.Ping"};

// Hears the bus from the moment it wakes.
class Listener : public engine::Cloneable<Listener, MessageSystemBehaviour> {
 public:
  void Awake() override { RegisterEvent(kPing, EventHandler::Of<&Listener::OnPing>(this)); }
  void OnPing(const EventMessage*) { ++pings; }
  int pings = 0;
};

// Tests register builders before the first MapPartTemplates::Get of a part, because Get runs them
// and then keeps the result for the rest of the scene. The `builds` counter therefore separates a
// cached or copied part from one built anew.
class PartTemplates : public AssemblyTest {
 protected:
  // Registers a builder for `className` that counts its calls and makes a plain object
  // (with a Listener) at the object's place.
  void CountBuilds(const std::string& className) {
    // The lambda holds `this`, so it must not outlive the fixture. TearDown's Reset clears the
    // registry.
    MapObjectBuilders::Register(className, [this](const MapPartObject& object, MapBuildContext& context) {
      ++builds;
      // Parenting to the part's root makes object.Position a place relative to the part's origin,
      // so it stays right wherever a copy is stacked.
      engine::GameObject& made = engine::GameObject::Create(object.Class, &context.partRoot->transform());
      made.transform().SetLocalPosition(object.Position);
      made.AddComponent<Listener>();
      return &made;
    });
  }
  static std::size_t RootsNamed(std::string_view name) {
    std::size_t count = 0;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      // A destroyed root that is still listed must not count, or a freed template could look
      // alive.
      if (root->name() == name && !root->isDestroyed()) ++count;
    }
    return count;
  }
  int builds = 0;
};

TEST_F(PartTemplates, EachPartIsBuiltOncePerSceneAndASceneLoadFreesIt) {
  CountBuilds("Node");
  WritePart("a", 4, json::array({NodeAt(1, 0.0, 1.0, 4), NodeAt(2, 1.0, 2.5, 4)}));
  MapPart* first = MapPartTemplates::Get("a");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MapPartTemplates::Get("a"), first);
  MapManager& manager = MakeManager();
  Map map;
  manager.Draw({"a", "a", "a"}, map);
  // The part holds two hooks, so its one build makes 2 calls. Had each of the three copies run the
  // builders, the count would be 8.
  EXPECT_EQ(builds, 2) << "three copies, one template";

  // `first` dangles from here on. The test goes by the build count and not by comparing pointers,
  // since a new template could land at the old address.
  ReloadScene();
  EXPECT_EQ(RootsNamed(MapPartTemplates::kObjectName), 0u) << "the templates went with their scene";
  MapPart* again = MapPartTemplates::Get("a");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(builds, 4) << "a new scene builds its own";
  EXPECT_EQ(RootsNamed(MapPartTemplates::kObjectName), 1u);
  EXPECT_FLOAT_EQ(again->Height, 4.0f);
}

TEST_F(PartTemplates, TemplatesStayInertWhileTheirCopiesLive) {
  NodeBuilder::Register(SwingTuning::Nodes());
  CountBuilds("Key");
  // At 100 pixels a unit in a part 4 high, the Key's pixel (250, 100) is x = 0, y = 4 - 1 = 3. It
  // is there for its Listener, while the hook supplies the physics body.
  WritePart("a", 4, json::array({NodeAt(1, 0.0, 1.0, 4), mapparts_test::Point(2, "Key", 250, 100)}));
  MapPart* pref = MapPartTemplates::Get("a");
  ASSERT_NE(pref, nullptr);
  const Node* prefNode = pref->gameObject().GetComponentInChildren<Node>(true);
  ASSERT_NE(prefNode, nullptr);
  EXPECT_TRUE(pref->gameObject().isTemplate());
  // No body and no handler means the template has neither entered the physics world nor woken. The
  // body is checked again after Draw, because copying must not wake the template either.
  EXPECT_EQ(prefNode->GetComponent<engine::Rigidbody2D>()->body(), nullptr);
  EXPECT_EQ(EventManager::instance().HandlerCount(kPing.str()), 0u);

  MapManager& manager = MakeManager();
  Map map;
  manager.Draw({"a", "a"}, map);
  for (const MapPart* part : manager.LevelMapParts) {
    EXPECT_FALSE(part->gameObject().isTemplate());
    const Node* node = part->gameObject().GetComponentInChildren<Node>();
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->GetComponent<engine::Rigidbody2D>()->body(), nullptr);
    EXPECT_TRUE(node->isAwake());
    // Copying a part must also redirect references inside it. A copy still pointing at the
    // template's flash would use an object that is inert.
    EXPECT_NE(node->NodeEffectOnConnectPref, prefNode->NodeEffectOnConnectPref) << "each copy has its own flash";
  }
  // Each of the two copies carries one Key, whose Listener registers in Awake. A template that
  // woke would make it 3.
  EXPECT_EQ(EventManager::instance().HandlerCount(kPing.str()), 2u) << "one per copy, none for the template";
  EXPECT_EQ(prefNode->GetComponent<engine::Rigidbody2D>()->body(), nullptr);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Node").size(), 2u) << "templates are never found";
}

TEST_F(PartTemplates, ObjectsKeepTheirPlacesInTheTemplate) {
  NodeBuilder::Register(SwingTuning::Nodes());
  // Pixel (150, 400) in a part 5 high becomes x = (150 - 250) / 100 = -1 and y = 5 - 400 / 100 =
  // 1. The second hook sets no properties, so it shows the defaults: size 1 and type Common.
  WritePart("a", 5,
            json::array({mapparts_test::Point(1, "Node", 150, 400,
                                              json::array({mapparts_test::Property("NodeSize", "int", 3),
                                                           mapparts_test::Property("Type", "string", "Snipe")})),
                         NodeAt(2, 1.5, 3.0, 5)}));
  MapPart* pref = MapPartTemplates::Get("a");
  ASSERT_NE(pref, nullptr);
  const auto nodes = pref->gameObject().GetComponentsInChildren<Node>(true);
  // The checks by index below rely on the hooks coming back in the order the file lists them.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]->transform().localPosition(), (engine::Vec2{-1.0f, 1.0f}));
  EXPECT_EQ(nodes[0]->NodeSize, 3);
  EXPECT_EQ(nodes[0]->Type, NodeType::Snipe);
  EXPECT_EQ(nodes[1]->transform().localPosition(), (engine::Vec2{1.5f, 3.0f}));
  EXPECT_EQ(nodes[1]->NodeSize, 1);
  EXPECT_EQ(nodes[1]->Type, NodeType::Common);
  EXPECT_EQ(nodes[0]->NodeEffectOnConnectPref, nodes[1]->NodeEffectOnConnectPref) << "one flash per part";
}

TEST_F(PartTemplates, AClassWithoutBuilderIsNamedOncePerSceneAndTheRestIsBuilt) {
  CountBuilds("Node");
  // Two Coins in each of two parts make four objects without a builder, yet one complaint is
  // expected, naming the first one met: object 1 of a.json.
  const json objects = json::array(
      {mapparts_test::Point(1, "Coin", 250, 300), NodeAt(2, 0.0, 1.0, 4), mapparts_test::Point(3, "Coin", 250, 200)});
  WritePart("a", 4, objects);
  WritePart("b", 4, objects);
  ASSERT_NE(MapPartTemplates::Get("a"), nullptr);
  ASSERT_NE(MapPartTemplates::Get("b"), nullptr);
  EXPECT_EQ(builds, 2);
  // Complaints() empties the captured log, so it is taken once and searched twice. A second call
  // would find nothing.
  auto complaints = Complaints();
  EXPECT_EQ(Complained(complaints, {"Coin"}), 1) << testing::PrintToString(complaints);
  EXPECT_EQ(Complained(complaints, {"a.json", "object 1", "Coin"}), 1);

  ReloadScene();
  ASSERT_NE(MapPartTemplates::Get("a"), nullptr);
  EXPECT_EQ(Complained(Complaints(), {"Coin"}), 1) << "a new scene says it again";

  // The template of "a" is kept until its scene goes, so a Coin builder registered without this
  // reload would not be used. The Node builder is still registered, since a reload leaves the
  // registry alone: two Coins and one hook give 3 children.
  ReloadScene();
  CountBuilds("Coin");
  MapPart* withCoins = MapPartTemplates::Get("a");
  ASSERT_NE(withCoins, nullptr);
  EXPECT_EQ(withCoins->gameObject().childCount(), 3u) << "built once its builder is there";
  EXPECT_TRUE(Complaints().empty());
}

TEST_F(PartTemplates, LinksRunOnceEveryObjectOfThePartIsBuilt) {
  // The key (object 1) names the hook after it (object 2), as a boss names its lane.
  engine::GameObject* linked = nullptr;
  // When this builder runs, object 2 does not exist yet, so it can't look it up. It queues the
  // lookup in context.links, which runs after the last object is built.
  MapObjectBuilders::Register("Key", [&](const MapPartObject& object, MapBuildContext& context) {
    engine::GameObject& key = engine::GameObject::Create("Key", &context.partRoot->transform());
    const int target = object.Id + 1;
    // `target` is captured by value because the link runs after this builder has returned.
    // `linked` belongs to the test body, which outlives both.
    context.links.push_back([&linked, target](MapBuildContext& c) { linked = c.Find(target); });
    return &key;
  });
  CountBuilds("Node");
  WritePart("a", 4, json::array({mapparts_test::Point(1, "Key", 250, 300), NodeAt(2, 0.0, 1.0, 4)}));
  MapPart* pref = MapPartTemplates::Get("a");
  ASSERT_NE(pref, nullptr);
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->name(), "Node");
  EXPECT_EQ(linked->parent(), &pref->gameObject());
}

TEST_F(PartTemplates, ABuilderThatThrowsLosesOnlyItsObject) {
  // The return type has to be spelled out: a body that only throws would be deduced as void, which
  // doesn't fit a builder that returns a GameObject pointer.
  MapObjectBuilders::Register("Key", [](const MapPartObject&, MapBuildContext&) -> engine::GameObject* {
    throw std::runtime_error("no key art");
  });
  CountBuilds("Node");
  WritePart("a", 4, json::array({mapparts_test::Point(7, "Key", 250, 300), NodeAt(8, 0.0, 1.0, 4)}));
  MapPart* pref = MapPartTemplates::Get("a");
  ASSERT_NE(pref, nullptr);
  // The hook comes after the failing Key in the file, so a count of 1 shows that the loop over the
  // objects went on past the exception.
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Complained(Complaints(), {"a.json", "object 7", "no key art"}), 1);
}

}  // namespace
}  // namespace assemblytest
