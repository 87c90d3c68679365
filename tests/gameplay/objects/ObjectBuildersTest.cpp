// The builders: every class of the catalog besides hooks has one; each makes its object from
// a map-part object with the catalog's defaults (given or left out), reads the settings it is
// given, and reports what is wrong with a part naming the part and the object.
#include <functional>

#include "ObjectWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "gameplay/AccelerateArea.h"
#include "gameplay/AccelerateBall.h"
#include "gameplay/Boss.h"
#include "gameplay/BossCollision.h"
#include "gameplay/CollectableCoin.h"
#include "gameplay/CollectableObj.h"
#include "gameplay/CollectableSlowDown.h"
#include "gameplay/DecelerateArea.h"
#include "gameplay/Key.h"
#include "gameplay/Obstacle.h"
#include "level/map/MapPartFile.h"

namespace objectstest {
namespace {

using Props = std::map<std::string, MapPartValue, std::less<>>;
// Neither coordinate is zero and the two differ, so a builder that drops or swaps them fails the
// exact position check.
constexpr Vec2 kAt{0.5f, 1.5f};
// The turn given to each shape except a point, which is built with rotation 0.
constexpr float kTurn = 20.0f;

// The fixture behind the tests of single objects. ObjectWorld registers the builders anew for each
// test and runs the whole template step, links included, so a reference from one object to another
// is resolved here as well.
class Builders : public ObjectWorld {
 protected:
  // The part's template with a lane (id 2) a boss may name, then `object` (id 7): what the
  // builder made of it, the part's last child.
  GameObject* Build(const MapPartObject& object) {
    // The lane goes in first and is always present, so a setting that refers to id 2 has something
    // to find. References are resolved by the links, which run after both objects are built.
    GameObject& part = PartTemplate({Object(2, "AccelerateArea", MapShape::Rectangle, {0, 4}, {5, 1}), object});
    // The lane alone makes one child. A builder that refuses its object adds none, so a count
    // below 2 means "not built" and the caller gets null instead of the lane.
    if (part.childCount() < 2) return nullptr;
    return &part.GetChild(part.childCount() - 1);
  }
};

// Walks the catalog instead of a list kept here, so a class added to the catalog without a builder
// fails at once. The checks are EXPECTs, so one run names all the classes that lack one.
TEST_F(Builders, EveryClassButTheHookHasABuilder) {
  for (const MapClassSpec& spec : MapPartCatalog::Classes()) {
    // Wrapping the name in a string_view makes this a comparison of characters, whatever type Name
    // has.
    if (std::string_view(spec.Name) == "Node") continue;
    EXPECT_NE(MapObjectBuilders::Find(spec.Name), nullptr) << spec.Name;
  }
}

// Turns the catalog's text into the enum the component holds. Any text but "Range" counts as
// PositionY, the same fallback the builder reports for an unknown type.
CollectableObj::CollectType CatalogCollectType(const char* className) {
  return CatalogDefault<std::string>(className, "Type") == "Range" ? CollectableObj::CollectType::Range
                                                                   : CollectableObj::CollectType::PositionY;
}

// Shared by the coin and the slow-down, which differ only in the component asked for as Pickup. An
// ASSERT that fails here leaves this helper alone, not the test that called it, so checks added
// after a call must not rely on it having passed.
template <class Pickup>
void CheckPickup(GameObject& made, const char* className) {
  const CollectableObj* obj = made.GetComponent<CollectableObj>();
  ASSERT_NE(obj, nullptr);
  // These three values are copied from the catalog without arithmetic, so they are compared
  // exactly, floats included.
  EXPECT_EQ(obj->Type, CatalogCollectType(className));
  EXPECT_EQ(obj->Range, CatalogDefault<float>(className, "Range"));
  EXPECT_EQ(obj->MoveSpeed, CatalogDefault<float>(className, "MoveSpeed"));
  const Pickup* pickup = made.GetComponent<Pickup>();
  ASSERT_NE(pickup, nullptr);
  ASSERT_NE(pickup->LineRef, nullptr);
  // Being set is not enough: the line has to hang under the made object itself, not under the part
  // or another object.
  EXPECT_TRUE(pickup->LineRef->transform().IsChildOf(made.transform()));
}

// Finds the collider of type Zone and checks that it only senses. It returns a reference, and the
// ASSERT macros work only in functions returning void, so a missing zone is reported by throwing,
// which gtest turns into a failed test.
template <class Zone>
const Zone& Trigger(const GameObject& made) {
  const Zone* zone = made.GetComponent<Zone>();
  if (zone == nullptr) throw std::runtime_error("no zone");
  EXPECT_TRUE(zone->isTrigger());
  EXPECT_EQ(made.GetComponent<engine::Rigidbody2D>(), nullptr);  // a zone on a body of its own
  return *zone;
}

// One row per class and shape. A row carries what goes into the part object and a check of what
// must come out; position, rotation and template state are the same for all rows and are checked
// by the test itself.
struct BuildCase {
  // Becomes part of the test's name, so it must be unique among the rows and made of letters,
  // digits or underscores.
  const char* name;
  const char* className;
  MapShape shape;
  Vec2 size;
  // Settings that must be given whether or not the defaults are written in; only the boss has
  // some.
  Props required;
  std::function<void(GameObject&)> check;
};
// gtest finds this through the namespace of the type and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BuildCase& c, std::ostream* out) { *out << c.name; }

// The table lives in a function, so it is made on first use. The lambdas ask the catalog for its
// defaults only when a test runs them, not while the table is being made.
const std::vector<BuildCase>& BuildCases() {
  static const std::vector<BuildCase> cases{
      {"Block",
       "Obstacle",
       MapShape::Rectangle,
       {1.2f, 0.3f},
       {},
       [](GameObject& made) {
         const Obstacle* obstacle = made.GetComponent<Obstacle>();
         ASSERT_NE(obstacle, nullptr);
         EXPECT_EQ(obstacle->MoveVelocity, CatalogDefault<float>("Obstacle", "MoveVelocity"));
         // A block starts on a static body; being smashed is what makes it dynamic, as the strike
         // tests show.
         EXPECT_EQ(made.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
         const auto* box = made.GetComponent<engine::BoxCollider2D>();
         ASSERT_NE(box, nullptr);
         // The size goes to the collider as it is, while the object's rotation goes to the
         // transform.
         EXPECT_EQ(box->size(), (Vec2{1.2f, 0.3f}));
         EXPECT_FALSE(box->isTrigger());
       }},
      {"Stone",
       "Obstacle",
       MapShape::Ellipse,
       {0.6f, 0.6f},
       {},
       [](GameObject& made) {
         const auto* circle = made.GetComponent<engine::CircleCollider2D>();
         ASSERT_NE(circle, nullptr);
         // The radius is half the width: 0.6 / 2 = 0.3. Halving a float loses nothing, so exact
         // equality holds.
         EXPECT_EQ(circle->radius(), 0.3f);
         EXPECT_FALSE(circle->isTrigger());
         EXPECT_NE(made.GetComponent<Obstacle>(), nullptr);
       }},
      {"BoostLane",
       "AccelerateArea",
       MapShape::Rectangle,
       {3.0f, 0.6f},
       {},
       [](GameObject& made) {
         EXPECT_EQ(Trigger<engine::BoxCollider2D>(made).size(), (Vec2{3.0f, 0.6f}));
         EXPECT_NE(made.GetComponent<AccelerateArea>(), nullptr);
       }},
      {"SlowLane",
       "DecelerateArea",
       MapShape::Rectangle,
       {3.4f, 0.5f},
       {},
       [](GameObject& made) {
         EXPECT_EQ(Trigger<engine::BoxCollider2D>(made).size(), (Vec2{3.4f, 0.5f}));
         EXPECT_NE(made.GetComponent<DecelerateArea>(), nullptr);
       }},
      {"Orb",
       "AccelerateBall",
       MapShape::Ellipse,
       {0.5f, 0.5f},
       {},
       [](GameObject& made) {
         const auto& zone = Trigger<engine::CircleCollider2D>(made);
         // Half of the 0.5 width, as with the stone, but on a trigger.
         EXPECT_EQ(zone.radius(), 0.25f);
         const AccelerateBall* orb = made.GetComponent<AccelerateBall>();
         ASSERT_NE(orb, nullptr);
         // Compared by address: the orb must hold this very collider, not just one of the same
         // size.
         EXPECT_EQ(orb->ColliderRef, &zone);
       }},
      {"Coin", "Coin", MapShape::Point, {}, {}, [](GameObject& made) { CheckPickup<CollectableCoin>(made, "Coin"); }},
      {"SlowDown",
       "SlowDown",
       MapShape::Point,
       {},
       {},
       [](GameObject& made) { CheckPickup<CollectableSlowDown>(made, "SlowDown"); }},
      {"Key",
       "Key",
       MapShape::Point,
       {},
       {},
       [](GameObject& made) {
         // A point has no size to derive a radius from, so the builder has to supply one; the test
         // asks only that it is above zero.
         EXPECT_GT(Trigger<engine::CircleCollider2D>(made).radius(), 0.0f);
         EXPECT_NE(made.GetComponent<Key>(), nullptr);
       }},
      {"Boss",
       "Boss",
       MapShape::Rectangle,
       {5.0f, 0.7f},
       {{"TotalHp", 4}, {"AcceLineRef", MapObjectRef{2}}},
       [](GameObject& made) {
         // The boss is the one row that refers to another object, so it also covers the link step:
         // AcceLineRef is given as id 2 and must arrive as a pointer to the lane made in Build.
         const Boss* boss = made.GetComponent<Boss>();
         ASSERT_NE(boss, nullptr);
         EXPECT_EQ(boss->TotalHp, 4);
         ASSERT_NE(boss->HpText, nullptr);
         // The text has to be right as soon as the boss is built, before a frame has run: 4 of 4
         // hit points.
         EXPECT_EQ(boss->HpText->text(), "HP 4/4");
         ASSERT_NE(boss->HpProgressRefs, nullptr);
         ASSERT_NE(boss->HitEffect, nullptr);
         // The effect exists from the start but is switched off, so a placed boss does not show a
         // hit.
         EXPECT_FALSE(boss->HitEffect->activeSelf());
         ASSERT_NE(boss->AcceLineRef, nullptr);
         // The lane made in Build is the only object of that class in the part, so its name is
         // enough to recognise it.
         EXPECT_EQ(boss->AcceLineRef->name(), "AccelerateArea");
         const BossCollision* solid = made.GetComponentInChildren<BossCollision>(true);
         ASSERT_NE(solid, nullptr);
         // The collider that carries the object's size sits with BossCollision, which needs the
         // way back to its boss.
         EXPECT_EQ(solid->BossRef, boss);
         EXPECT_EQ(solid->GetComponent<engine::BoxCollider2D>()->size(), (Vec2{5.0f, 0.7f}));
       }},
  };
  return cases;
}

// Pairs each row with both values of the flag: nine rows give eighteen tests.
class BuildEach : public Builders, public ::testing::WithParamInterface<std::tuple<BuildCase, bool>> {};

// The same checks run with the catalog's defaults written into the object and with them left out.
// Both must give the same result, so a builder may not count on a loader having filled them in.
TEST_P(BuildEach, MakesItsObjectWithTheCatalogsDefaults) {
  const auto& [c, defaultsGiven] = GetParam();
  MapPartObject object = Object(7, c.className, c.shape, kAt, c.size, c.required);
  object.Rotation = c.shape == MapShape::Point ? 0.0f : kTurn;
  // WithDefaults adds only what is absent, so the row's required settings survive it.
  if (defaultsGiven) object = WithDefaults(object);
  GameObject* made = Build(object);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isTemplate());  // nothing in a part's template wakes
  EXPECT_EQ(made->transform().localPosition(), kAt);
  // Exact, because the rotation is handed over without any conversion.
  EXPECT_EQ(made->transform().localRotation(), object.Rotation);
  c.check(*made);
}

INSTANTIATE_TEST_SUITE_P(Classes, BuildEach, ::testing::Combine(::testing::ValuesIn(BuildCases()), ::testing::Bool()),
                         [](const auto& param) {
                           // Joins the row's name and the flag, for example "BlockDefaultsGiven";
                           // both halves are needed to keep the names unique.
                           return std::string(std::get<0>(param.param).name) +
                                  (std::get<1>(param.param) ? "DefaultsGiven" : "DefaultsLeftOut");
                         });

// The opposite of the defaults test: values given in the part must reach the component. Each Build
// makes a part of its own, so the coin and the block do not meet.
TEST_F(Builders, ReadsTheSettingsItIsGiven) {
  GameObject* coin = Build(Object(7, "Coin", MapShape::Point, kAt, {},
                                  {{"Type", std::string("Range")}, {"Range", 2.0f}, {"MoveSpeed", 3.0f}}));
  ASSERT_NE(coin, nullptr);
  const CollectableObj& pickup = *coin->GetComponent<CollectableObj>();
  // The setting arrives as text and has to come out as the enum value.
  EXPECT_EQ(pickup.Type, CollectableObj::CollectType::Range);
  EXPECT_EQ(pickup.Range, 2.0f);
  EXPECT_EQ(pickup.MoveSpeed, 3.0f);

  GameObject* block = Build(Object(7, "Obstacle", MapShape::Rectangle, kAt, {1, 0.3f},
                                   {{"MoveVelocity", -1.5f}, {"MoveEdge", Vec2{-1.2f, 0.8f}}}));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetComponent<Obstacle>()->MoveVelocity, -1.5f);
  // The pair holds the two ends of the slide, x the lower and y the upper limit, not a point in
  // the level.
  EXPECT_EQ(block->GetComponent<Obstacle>()->MoveEdge, (Vec2{-1.2f, 0.8f}));
}

// A faulty part object with the line it must produce. The flag separates faults that prevent
// building from those the builder works around with a fallback.
struct ProblemCase {
  const char* name;
  MapPartObject object;
  // The text after the prefix that names the part and the object; the test adds that prefix.
  const char* message;
  bool built;
};
void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }

class Problems : public Builders, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(Problems, AreReportedWithThePartAndTheObject) {
  const ProblemCase& c = GetParam();
  // Takes out whatever was logged before, so the expected line has to come from this Build.
  engine::log::TakeCaptured();
  GameObject* made = Build(c.object);
  EXPECT_EQ(made != nullptr, c.built);
  // For the flat block this gives "MapPart-T, object 7 (Obstacle): ". The first name is
  // PartTemplate's default and the 7 is the id used in the rows, so changing either one breaks all
  // cases.
  const std::string where = "MapPart-T, object 7 (" + c.object.Class + "): ";
  EXPECT_TRUE(Logged(where + c.message)) << where + c.message;
}

// The id Build gives its lane; the two have to stay equal.
const MapObjectRef kLane{2};

// Two rows are refused: the boss without hit points and the block of height 0. The other five are
// built with a fallback. Id 9 in the second row works because the part holds only ids 2 and 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, Problems,
    ::testing::Values(ProblemCase{"BossWithoutHitPoints",
                                  Object(7, "Boss", MapShape::Rectangle, kAt, {5, 0.7f}, {{"AcceLineRef", kLane}}),
                                  "TotalHp is required and must be 1 or more, has 0; not built", false},
                      ProblemCase{"BossNamingNoObject",
                                  Object(7, "Boss", MapShape::Rectangle, kAt, {5, 0.7f},
                                         {{"TotalHp", 3}, {"AcceLineRef", MapObjectRef{9}}}),
                                  "AcceLineRef 9 names no object of the part; the boss hides no lane", true},
                      ProblemCase{"BossOfAnUnknownLook",
                                  Object(7, "Boss", MapShape::Rectangle, kAt, {5, 0.7f},
                                         {{"TotalHp", 3}, {"AcceLineRef", kLane}, {"Look", std::string("Dragon")}}),
                                  "Look \"Dragon\" is no boss look; drawn as Blob", true},
                      ProblemCase{"BossWithoutLane",
                                  Object(7, "Boss", MapShape::Rectangle, kAt, {5, 0.7f}, {{"TotalHp", 3}}),
                                  "AcceLineRef is required; the boss hides no lane", true},
                      ProblemCase{"SlidingBlockWithoutLimits",
                                  Object(7, "Obstacle", MapShape::Rectangle, kAt, {1, 0.3f}, {{"MoveVelocity", 1.0f}}),
                                  "MoveEdge is required when MoveVelocity is not 0; it stands still", true},
                      ProblemCase{"FlatBlock", Object(7, "Obstacle", MapShape::Rectangle, kAt, {1, 0}),
                                  "needs a width and a height above 0, has 1|0; not built", false},
                      ProblemCase{"CoinOfAnUnknownType",
                                  Object(7, "Coin", MapShape::Point, kAt, {}, {{"Type", std::string("Sideways")}}),
                                  "Type Sideways is not PositionY or Range; taken as PositionY", true}),
    [](const auto& param) { return std::string(param.param.name); });

// The problem case for the same object checks only the message; this one checks that the fallback
// is carried out: the given velocity of 1 is set to 0.
TEST_F(Builders, ASlidingBlockWithoutLimitsStands) {
  GameObject* block = Build(Object(7, "Obstacle", MapShape::Rectangle, kAt, {1, 0.3f}, {{"MoveVelocity", 1.0f}}));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetComponent<Obstacle>()->MoveVelocity, 0.0f);
}

}  // namespace
}  // namespace objectstest

namespace objectstest {
namespace {

// Every object of the shipped parts that is not a hook, built and placed as the game will.
TEST_F(Builders, EveryShippedPartBuildsWithoutAProblem) {
  // Counts objects over all parts for the check at the end.
  int built = 0;
  for (int id = 1; id <= 40; ++id) {
    const MapPartLoad load = MapPartFile::LoadId(std::to_string(id));
    // An ASSERT, because the loop below reads load.Part; a part that fails to load ends the test.
    ASSERT_TRUE(load) << "part " << id;
    std::vector<MapPartObject> objects;
    for (const MapPartObject& object : load.Part->Objects) {
      // Hooks are left out because PartTemplate records a failure for a class without a builder.
      if (object.Class != "Node") objects.push_back(object);
    }
    // Drops what loading has logged, so the lines examined below come from building and placing
    // this part.
    engine::log::TakeCaptured();
    GameObject& part = Place(PartTemplate(objects, "MapPart-" + std::to_string(id)), {0.0f, 0.0f});
    for (const auto& line : engine::log::TakeCaptured()) {
      // Lines below warning level are allowed; a warning or worse in a shipped part fails the
      // test, with its text.
      EXPECT_LT(line.level, engine::log::Level::Warn) << "part " << id << ": " << line.text;
    }
    // Each object must become exactly one direct child, so an object that was refused, or that
    // added a second child, shows up here.
    EXPECT_EQ(part.childCount(), objects.size()) << "part " << id;
    built += static_cast<int>(objects.size());
    for (const Boss* boss : part.GetComponentsInChildren<Boss>(true)) {
      ASSERT_NE(boss->AcceLineRef, nullptr) << "part " << id;
      EXPECT_NE(boss->AcceLineRef->GetComponent<AccelerateArea>(), nullptr) << "part " << id;
      // The boss was linked inside the template, and this is the placed copy. Its reference must
      // have moved to the lane of the copy; one still pointing into the template would fail here.
      EXPECT_TRUE(boss->AcceLineRef->transform().IsChildOf(part.transform())) << "part " << id;
    }
  }
  // Guards against an empty pass: with parts that held no objects, the loop above would have
  // nothing to fail on.
  EXPECT_GT(built, 100);
}

}  // namespace
}  // namespace objectstest
