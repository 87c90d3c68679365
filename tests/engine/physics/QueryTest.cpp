// OverlapCircleAll and Raycast: exact shapes, triggers, creation order, layer masks, and
// transforms written since the last step.
#include "CaseName.h"
#include "PhysicsFixture.h"

namespace physicstest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Physics2D;

class Query : public PhysicsTest {};

// All four lie within 4 of the origin (C and A begin at 2.75), so the order alone is under test. A
// is a trigger and must be listed like the rest.
TEST_F(Query, OverlapReturnsCreationOrderWhateverThePlaces) {
  // Made far from left to right order, and the broad-phase tree sorts by place.
  Block("C", {3, 0}, {0.5f, 0.5f});
  Block("A", {-3, 0}, {0.5f, 0.5f}, true);
  Ball("B", {0, 0});
  Block("D", {0, 2.5f}, {0.5f, 0.5f});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 4)), (std::vector<std::string>{"C", "A", "B", "D"}));
}

// The template is made before Wall yet must not show up itself, and its copies rank by when they
// were instantiated, not by the template's age.
TEST_F(Query, CopiesComeAfterEverythingMadeBeforeThem) {
  GameObject& prefab = GameObject::CreateTemplate("Node");
  prefab.AddComponent<engine::CircleCollider2D>();
  Block("Wall", {1, 0}, {0.2f, 0.2f});
  GameObject& first = engine::Instantiate(prefab);
  first.SetName("First");
  first.transform().SetPosition({-1, 0});
  GameObject& second = engine::Instantiate(prefab);
  second.SetName("Second");
  second.transform().SetPosition({-0.5f, 0});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2)), (std::vector<std::string>{"Wall", "First", "Second"}));
}

struct CornerCase {
  float radius;
  bool hit;
};

class QueryCorner : public PhysicsTest, public ::testing::WithParamInterface<CornerCase> {};

// A unit box at (1, 1) has its nearest corner 0.707 from the origin; its bounding box is nearer.
TEST_P(QueryCorner, TestsTheShapeNotItsBoundingBox) {
  Block("Box", {1, 1}, {1, 1});
  const bool hit = !Physics2D::OverlapCircleAll({0, 0}, GetParam().radius).empty();
  EXPECT_EQ(hit, GetParam().hit) << "radius " << GetParam().radius;
}

// The box starts at 0.5 on both axes. Radius 0.45 doesn't reach even its bounds; at 0.68 the
// bounds of circle and box overlap but the corner at 0.707 is still out of reach, which is where a
// test of bounds alone would answer wrongly; 0.73 just passes the corner.
INSTANTIATE_TEST_SUITE_P(Radii, QueryCorner,
                         ::testing::Values(CornerCase{0.45f, false}, CornerCase{0.68f, false}, CornerCase{0.73f, true},
                                           CornerCase{2.0f, true}),
                         [](const auto& p) { return "radius_" + NumberName(p.param.radius); });

TEST_F(Query, RotatedBoxIsTestedAsTurned) {
  GameObject& box = Block("Box", {1.2f, 0}, {1, 1});
  // Unturned, its left side is 0.7 from the origin; turned 45 degrees, its corner reaches 0.49.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.6f).empty());
  // No step runs before the next query, so it passes only if the new rotation has reached the
  // shape by then.
  box.transform().SetRotation(45);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.6f)), std::vector<std::string>{"Box"});
}

TEST_F(Query, SeesATransformWrittenSinceTheLastStep) {
  GameObject& ball = Ball("Ball", {0, 0});
  Steps(1);
  // Both places are queried: a shape left behind at the origin fails the first check, one that
  // never arrived fails the second.
  ball.transform().SetPosition({10, 10});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({10, 10}, 0.5f)), std::vector<std::string>{"Ball"});
}

TEST_F(Query, SeesAScaleWrittenSinceTheLastStep) {
  GameObject& block = Block("Block", {0, 0}, {1, 1});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.2f, 0}, 0.1f).empty());
  // Scale 3 moves the right side from 0.5 to 1.5. The probe covers 1.1 to 1.3, so it misses before
  // and lies inside after.
  block.transform().SetLocalScale(3);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.2f, 0}, 0.1f)), std::vector<std::string>{"Block"});
}

// The radius a circle is queried with is its own times the larger axis of its object's scale.
TEST_F(Query, ACirclesWorldRadiusFollowsTheLargerScale) {
  GameObject& ball = Ball("Ball", {0, 0}, 0.25f);
  // The axes are compared by size without their sign: 0.25 * 3 = 0.75, not 0.5 from the x axis and
  // not a negative radius. The probes then bracket that edge, reaching in to 0.69 and to 0.79.
  ball.transform().SetLocalScale(Vec2{2.0f, -3.0f});
  const auto* circle = ball.GetComponent<engine::CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle->worldRadius(), 0.75f);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.7f, 0}, 0.01f)), std::vector<std::string>{"Ball"});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.8f, 0}, 0.01f).empty());
}

// A 2 x 0.5 box on a child turned a quarter, under a body scaled by 2: a 1 x 4 upright box
// centred 2 to the right of the body (at (12, 0)).
TEST_F(Query, ShapeOnATurnedChildOfAScaledBodyIsWhereItIsDrawn) {
  GameObject& cart = Body("Cart", {10, 0}, engine::RigidbodyType2D::Kinematic);
  cart.transform().SetLocalScale(2);
  GameObject& arm = GameObject::Create("Arm", &cart.transform());
  // The body's scale applies to the offset as well as the size: 10 + 2 * 1 puts the centre at x =
  // 12, and 2 x 0.5 becomes 4 x 1 before the quarter turn stands it up.
  arm.transform().SetLocalPosition({1, 0});
  arm.transform().SetLocalRotation(90);
  arm.AddComponent<engine::BoxCollider2D>().SetSize({2, 0.5f});
  auto* box = arm.GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), &RB(cart));
  // The box spans x 11.5 to 12.5 and y -2 to 2, and these points lie just inside its edges.
  for (const Vec2 p : {Vec2{12, 1.9f}, Vec2{12, -1.9f}, Vec2{12.4f, 0}}) {
    EXPECT_TRUE(box->OverlapPoint(p)) << p.x << ", " << p.y;
  }
  // Two points just outside the edges, then the body's own origin, where the box would be if the
  // child's offset were lost.
  for (const Vec2 p : {Vec2{12, 2.1f}, Vec2{12.6f, 0}, Vec2{10, 0}}) {
    EXPECT_FALSE(box->OverlapPoint(p)) << p.x << ", " << p.y;
  }
  // The centre swings from (12, 0) to (10, 2) and the box now spans x 8 to 12 and y 1.5 to 2.5, so
  // the old centre must be empty.
  cart.transform().SetRotation(90);  // the whole cart turns: the arm now lies along y
  EXPECT_TRUE(box->OverlapPoint({10, 2}));
  EXPECT_TRUE(box->OverlapPoint({11.9f, 2}));
  EXPECT_FALSE(box->OverlapPoint({12, 0}));
}

TEST_F(Query, LayerMaskPicksLayers) {
  // Register gives a layer index, not a mask, hence the shift by it in the query below.
  const int nodes = engine::PhysicsLayers::Register("Node");
  Block("Plain", {0, 0}, {1, 1});
  Block("Hook", {0.5f, 0}, {1, 1}).SetLayer(nodes);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, 1u << nodes)), std::vector<std::string>{"Hook"});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, engine::PhysicsLayers::GetMask({"Default"}))),
            std::vector<std::string>{"Plain"});
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 2u);
}

// The three blocks share one place, so only their state can tell them apart: an inactive object, a
// disabled collider on an active object, and a plain one.
TEST_F(Query, LeavesOutInactiveAndDisabledColliders) {
  Block("Hidden", {0, 0}, {1, 1}).SetActive(false);
  Block("Off", {0, 0}, {1, 1}).GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Block("On", {0, 0}, {1, 1});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), std::vector<std::string>{"On"});
}

TEST_F(Query, NonAllocReusesTheCallersList) {
  Block("A", {0, 0}, {1, 1});
  // The list starts with three stale nulls. They must be gone after a hit, and a miss must leave
  // the list empty rather than holding the previous result.
  std::vector<engine::Collider2D*> results{nullptr, nullptr, nullptr};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, results), 1);
  EXPECT_EQ(Names(results), std::vector<std::string>{"A"});
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({9, 9}, 1, results), 0);
  EXPECT_TRUE(results.empty());
}

TEST_F(Query, BadCircleIsLoggedAndFindsNothing) {
  // The block sits at the queried place, so an empty answer comes from rejecting the circle and
  // not from an empty world.
  Block("A", {0, 0}, {1, 1});
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
  EXPECT_TRUE(Logged({"OverlapCircleAll", "radius"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({std::nanf(""), 0}, 1).empty());
  EXPECT_TRUE(Logged({"OverlapCircleAll"}));
}

TEST_F(Query, RaycastFindsTheNearestIncludingTriggers) {
  // Far is made first, so returning the first created collider would fail. Zone begins at 2 - 0.5
  // = 1.5, the expected distance, and its left face has a normal pointing back along the ray.
  Block("Far", {5, 0}, {1, 1});
  Block("Zone", {2, 0}, {1, 1}, true);
  const engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
  EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(Query, RaycastHonoursTheLayerMask) {
  const int walls = engine::PhysicsLayers::Register("Wall");
  Block("Near", {2, 0}, {1, 1});
  Block("Wall", {4, 0}, {1, 1}).SetLayer(walls);
  // Near begins at 1.5 and would stop an unmasked ray; Wall's face at 3.5 is well within the
  // length of 10.
  const engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, 1u << walls);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
}

}  // namespace
}  // namespace physicstest
