// Bodies: gravity, exact mass through shape and type changes, the transform mirror,
// copies, activation and destruction.
#include "CaseName.h"
#include "PhysicsFixture.h"

namespace physicstest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::RigidbodyType2D;

class Rigidbody : public PhysicsTest {};

// The expected velocity is gravity * gravityScale * time on both axes.
struct FallCase {
  float gravityScale;
  Vec2 gravity;
};

class RigidbodyFall : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

// Sixty steps of 1/60 s make t about 1, so with scale 0.5 and the usual gravity the ball should
// end near -4.9 on y.
TEST_P(RigidbodyFall, GainsGravityTimesScaleEveryStep) {
  const FallCase c = GetParam();
  engine::Physics2D::SetGravity(c.gravity);
  GameObject& ball = Ball("Ball", {0, 10});
  RB(ball).SetGravityScale(c.gravityScale);
  Steps(60);
  const float t = 60 * engine::Time::fixedDeltaTime();
  EXPECT_NEAR(RB(ball).velocity().y, c.gravity.y * c.gravityScale * t, 1e-3f);
  EXPECT_NEAR(RB(ball).velocity().x, c.gravity.x * c.gravityScale * t, 1e-3f);
  // Semi-implicit Euler: the position has the step's new velocity, so it falls a little more than g t^2 / 2.
  const float expectedY = 10 + c.gravity.y * c.gravityScale * t * t / 2;
  // Summed over the steps the extra fall is g * t * dt / 2, about 0.08 for 9.81, and the allowance
  // of 0.02 * g is about 0.2. The added 1e-4 keeps the tolerance above zero when the scale is 0.
  EXPECT_NEAR(ball.transform().position().y, expectedY, std::fabs(c.gravity.y * c.gravityScale) * 0.02f + 1e-4f);
}

// Scale 0 must hover, and the last case has a sideways pull so that the x check has something to
// measure.
INSTANTIATE_TEST_SUITE_P(Scales, RigidbodyFall,
                         ::testing::Values(FallCase{1.0f, {0, -9.81f}}, FallCase{0.5f, {0, -9.81f}},
                                           FallCase{2.0f, {0, -9.81f}}, FallCase{0.0f, {0, -9.81f}},
                                           FallCase{1.0f, {3.0f, -2.0f}}),
                         [](const auto& p) {
                           return "scale_" + NumberName(p.param.gravityScale) + "_gravity_" +
                                  NumberName(p.param.gravity.x) + "_" + NumberName(p.param.gravity.y);
                         });

// Box2D derives mass from density and area, and this circle's area grows about 23 times (radius
// 0.25 to 1.2). The exact comparisons hold only if the set mass is restored whenever the shape is
// rebuilt.
TEST_F(Rigidbody, MassStaysWhatWasSetThroughRescaleAndRadius) {
  GameObject& ball = Ball("Ball", {0, 0}, 0.25f);
  engine::Physics2D::SetGravity({0, 0});
  Steps(1);
  ASSERT_NE(RB(ball).body(), nullptr);
  EXPECT_EQ(RB(ball).body()->GetMass(), 1.0f);
  ball.transform().SetLocalScale(3.0f);
  ball.GetComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
  Steps(1);
  const b2Fixture* fixture = ball.GetComponent<engine::CircleCollider2D>()->fixture();
  ASSERT_NE(fixture, nullptr);
  EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 1.2f);  // the shape was rebuilt at the new scale
  EXPECT_EQ(RB(ball).body()->GetMass(), 1.0f);
  // Fixing the rotation makes Box2D recompute the mass data from the fixtures, another point where
  // the set mass could be lost.
  RB(ball).SetFreezeRotation(true);
  EXPECT_EQ(RB(ball).body()->GetMass(), 1.0f);
}

TEST_F(Rigidbody, StaticTurnedDynamicKeepsItsMassAndFalls) {
  GameObject& node = Ball("Node", {0, 5});
  RB(node).SetBodyType(RigidbodyType2D::Static);
  Steps(5);
  EXPECT_EQ(node.transform().position().y, 5.0f);
  // Box2D gives a static body no mass, so a value set now has to be remembered by the component
  // and applied when the type changes. It is checked at once and again after stepping.
  RB(node).SetMass(999);
  RB(node).SetBodyType(RigidbodyType2D::Dynamic);
  EXPECT_EQ(RB(node).body()->GetMass(), 999.0f);
  Steps(10);
  EXPECT_LT(node.transform().position().y, 5.0f);
  EXPECT_EQ(RB(node).body()->GetMass(), 999.0f);
}

// The ball's slow motion relies on this: a force of -g * scale cancels gravity exactly for mass 1.
TEST_F(Rigidbody, ForceOfMinusGravityHoldsAMassOneBodyExactly) {
  GameObject& ball = Ball("Ball", {0, 0}, 0.3f);
  RB(ball).SetGravityScale(0.75f);
  RB(ball).SetVelocity({1.5f, 2.0f});
  auto* rb = &RB(ball);
  // Box2D clears forces after a step, so the push has to be repeated in every FixedUpdate. Here it
  // is 9.81 * 0.75 upward, against the same pull downward. The velocity is compared exactly
  // because any remainder would build up over 120 steps.
  ball.AddComponent<FixedAction>([rb](FixedAction&) {
    rb->AddForce({0, -engine::Physics2D::gravity().y * rb->gravityScale()});
  });
  Steps(120);
  EXPECT_EQ(RB(ball).velocity(), (Vec2{1.5f, 2.0f}));
}

TEST_F(Rigidbody, ImpulseChangesVelocityAtOnceByOverMass) {
  GameObject& ball = Ball("Ball", {0, 0});
  engine::Physics2D::SetGravity({0, 0});
  RB(ball).SetMass(2.0f);
  // No step follows: 4 / 2 = 2 must be readable straight after the call.
  RB(ball).AddForce({4, 0}, engine::ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(RB(ball).velocity().x, 2.0f);
}

TEST_F(Rigidbody, TransformWriteMovesTheBodyBeforeTheNextStep) {
  GameObject& ball = Ball("Ball", {0, 0});
  engine::Physics2D::SetGravity({0, 0});
  RB(ball).SetVelocity({1, 0});
  Steps(3);
  ball.transform().SetPosition({-4, 7});  // a revive
  // The body must already report the new place here. If the write were applied late, the next step
  // would start from the old pose and write that back over the transform.
  EXPECT_EQ(RB(ball).position(), (Vec2{-4, 7}));
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, -4 + engine::Time::fixedDeltaTime(), 1e-5f);
  EXPECT_NEAR(ball.transform().position().y, 7, 1e-5f);
  EXPECT_EQ(RB(ball).velocity(), (Vec2{1, 0}));  // a move keeps the velocity
}

TEST_F(Rigidbody, ParentMoveCarriesAStaticChildBody) {
  GameObject& part = GameObject::Create("MapPart");
  GameObject& node = GameObject::Create("Node", &part.transform());
  node.transform().SetLocalPosition({1, 2});
  node.AddComponent<engine::Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  node.AddComponent<engine::CircleCollider2D>();
  // The write goes to the parent alone, while the body belongs to the child. A static body isn't
  // moved by the step, so the pose (1, 2) + (0, 30) has to be handed to Box2D.
  part.transform().SetPosition({0, 30});  // map placement
  Steps(1);
  EXPECT_EQ(engine::FromB2(RB(node).body()->GetPosition()), (Vec2{1, 32}));
}

TEST_F(Rigidbody, PoseIsWrittenBackAfterTheStep) {
  GameObject& ball = Ball("Ball", {0, 0});
  // 90 degrees per second for 30 steps is 45 degrees. The drag takes roughly 0.58 of that, so the
  // tolerance of 0.6 has little to spare.
  RB(ball).SetAngularVelocity(90);
  Steps(30);
  EXPECT_NEAR(ball.transform().rotation(), 45.0f, 0.6f);  // angular drag 0.05 takes a little
  EXPECT_EQ(ball.transform().position(), engine::FromB2(RB(ball).body()->GetPosition()));
}

TEST_F(Rigidbody, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
  GameObject& platform = Body("Platform", {0, 0}, RigidbodyType2D::Kinematic);
  platform.AddComponent<engine::BoxCollider2D>();
  RB(platform).MovePosition({0.5f, 0.25f});
  Steps(1);
  EXPECT_NEAR(platform.transform().position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(platform.transform().position().y, 0.25f, 1e-5f);
  // The move must leave no velocity behind. The second step confirms it: a leftover speed would
  // carry the platform past 0.5.
  EXPECT_EQ(RB(platform).velocity(), (Vec2{0, 0}));
  Steps(1);
  EXPECT_NEAR(platform.transform().position().x, 0.5f, 1e-5f);
}

TEST_F(Rigidbody, CopyGetsItsOwnBodyWithTheSettings) {
  GameObject& original = Ball("Ball", {0, 0});
  RB(original).SetMass(3);
  RB(original).SetGravityScale(0);
  RB(original).SetVelocity({2, 0});
  GameObject& copy = engine::Instantiate(original);
  // The copy must have a body straight after Instantiate, with no step in between, and the
  // settings must be on the Box2D body as well as the component.
  ASSERT_NE(RB(copy).body(), nullptr);
  EXPECT_NE(RB(copy).body(), RB(original).body());
  EXPECT_EQ(RB(copy).mass(), 3);
  EXPECT_EQ(RB(copy).body()->GetMass(), 3);
  EXPECT_EQ(RB(copy).velocity(), (Vec2{2, 0}));
  // The balls overlap, so the original goes before any step can make them push each other apart.
  engine::Destroy(original);
  Steps(2);  // the original is freed at the end of the first frame
  ASSERT_NE(RB(copy).body(), nullptr);
  // Two steps at speed 2 cover 2 * 2 / 60, about 0.067; a single step would give 0.033 and fail.
  // With gravity scale 0 the copy moves along x alone.
  EXPECT_GT(copy.transform().position().x, 0.05f);
}

TEST_F(Rigidbody, TemplateHasNoBodyUntilCopied) {
  const int before = engine::PhysicsWorld::Instance().world().GetBodyCount();
  GameObject& prefab = GameObject::CreateTemplate("Prefab");
  prefab.AddComponent<engine::Rigidbody2D>();
  prefab.AddComponent<engine::CircleCollider2D>();
  EXPECT_EQ(RB(prefab).body(), nullptr);
  EXPECT_EQ(engine::PhysicsWorld::Instance().world().GetBodyCount(), before);
  GameObject& live = engine::Instantiate(prefab);
  EXPECT_NE(RB(live).body(), nullptr);
  // One more, not two: the copied collider joins the copied Rigidbody2D instead of getting a
  // static body of its own.
  EXPECT_EQ(engine::PhysicsWorld::Instance().world().GetBodyCount(), before + 1);
}

TEST_F(Rigidbody, DeactivationTakesTheBodyOutAndReactivationPutsItWhereTheTransformIs) {
  GameObject& ball = Ball("Ball", {0, 0});
  Steps(1);
  ball.SetActive(false);
  // The Box2D body still exists while the object is inactive; it is switched off, so it neither
  // moves nor answers queries.
  EXPECT_FALSE(RB(ball).body()->IsEnabled());
  EXPECT_TRUE(engine::Physics2D::OverlapCircleAll({0, 0}, 1).empty());
  ball.transform().SetPosition({5, 5});
  Steps(3);
  EXPECT_EQ(ball.transform().position(), (Vec2{5, 5}));  // nothing moved it while away
  ball.SetActive(true);
  EXPECT_TRUE(RB(ball).body()->IsEnabled());
  // Checked before any step: reactivation itself has to take over the pose written while the
  // object was inactive.
  EXPECT_EQ(engine::FromB2(RB(ball).body()->GetPosition()), (Vec2{5, 5}));
  EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({5, 5}, 0.1f)), std::vector<std::string>{"Ball"});
}

// Gravity is on throughout, so staying exactly at the origin shows the body was left out of the
// step, and falling later shows it came back with its type and mass usable.
TEST_F(Rigidbody, NotSimulatedLeavesTheWorldAndKeepsSettings) {
  GameObject& ball = Ball("Ball", {0, 0});
  RB(ball).SetSimulated(false);
  Steps(10);
  EXPECT_EQ(ball.transform().position(), (Vec2{0, 0}));
  RB(ball).SetSimulated(true);
  Steps(10);
  EXPECT_LT(ball.transform().position().y, 0);
}

TEST_F(Rigidbody, DestroyFreesTheBody) {
  auto& world = engine::PhysicsWorld::Instance().world();
  const int before = world.GetBodyCount();
  GameObject& ball = Ball("Ball", {0, 0});
  GameObject& block = Block("Block", {0, -3}, {1, 1});
  // Two bodies: the ball's and the static one the block's collider made for itself.
  EXPECT_EQ(world.GetBodyCount(), before + 2);
  engine::Destroy(ball);
  engine::Destroy(block);
  // The bodies must be gone as soon as Destroy returns. The step afterwards runs a frame end,
  // where the objects themselves are freed.
  EXPECT_EQ(world.GetBodyCount(), before);
  Steps(1);
}

TEST_F(Rigidbody, SceneLoadTakesTheScenesBodiesAndKeepsTheKeptOnes) {
  auto& world = engine::PhysicsWorld::Instance().world();
  const int before = world.GetBodyCount();
  engine::SceneManager::Register("Game", [] {
    Ball("Ball", {0, 0});
    Block("Wall", {2, 0}, {1, 1});
    GameObject& node = Body("Node", {0, 3}, RigidbodyType2D::Static);
    node.AddComponent<engine::CircleCollider2D>();
  });
  engine::SceneManager::Register("Start", [] {});
  GameObject& kept = Ball("Canvas", {0, 10});
  // Must come before the load, which would otherwise take this ball along with the scene's
  // objects.
  engine::KeepAcrossLoads(kept);
  engine::SceneManager::LoadScene("Game");
  // No frame has run yet, so this load has to take effect inside the call. The four are Canvas,
  // Ball, Wall's own static body and Node.
  EXPECT_EQ(world.GetBodyCount(), before + 4);
  Steps(1);
  engine::SceneManager::LoadScene("Start");  // at the end of the next frame
  Steps(1);
  EXPECT_EQ(world.GetBodyCount(), before + 1);
  const float y = kept.transform().position().y;
  Steps(5);
  EXPECT_LT(kept.transform().position().y, y);
  // Canvas has fallen for only a few steps from y = 10, so it is still far outside the radius of
  // 5; anything found would be left from the unloaded scene.
  EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({0, 0}, 5)), std::vector<std::string>{});
}

TEST_F(Rigidbody, ColliderWithoutBodyJoinsARigidbodyAddedLater) {
  GameObject& o = Block("Crate", {0, 0}, {1, 1});
  // Read this pointer before the Rigidbody2D is added. Afterwards the collider's fixture sits on
  // another body, and nothing here relies on the old one still existing.
  b2Body* ownStatic = o.GetComponent<engine::BoxCollider2D>()->fixture()->GetBody();
  EXPECT_EQ(ownStatic->GetType(), b2_staticBody);
  auto& rb = o.AddComponent<engine::Rigidbody2D>();
  EXPECT_EQ(o.GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), &rb);
  EXPECT_EQ(o.GetComponent<engine::BoxCollider2D>()->fixture()->GetBody(), rb.body());
  EXPECT_EQ(rb.body()->GetMass(), 1.0f);
  Steps(5);
  EXPECT_LT(o.transform().position().y, 0);
}

TEST_F(Rigidbody, ColliderBeforeItsRigidbodyInABuildAttachesWhenTheBodyWakes) {
  GameObject* o = nullptr;
  {
    engine::BuildScope build;
    o = &GameObject::Create("Ball");
    // The collider comes first, the reverse of what Ball does, so it has no Rigidbody2D to join
    // when it is added. The links are checked after the scope has closed.
    o->AddComponent<engine::CircleCollider2D>();
    o->AddComponent<engine::Rigidbody2D>().SetMass(4);
  }
  auto* collider = o->GetComponent<engine::CircleCollider2D>();
  EXPECT_EQ(collider->attachedRigidbody(), o->GetComponent<engine::Rigidbody2D>());
  EXPECT_EQ(collider->fixture()->GetBody(), RB(*o).body());
  EXPECT_EQ(RB(*o).body()->GetMass(), 4.0f);
}

TEST_F(Rigidbody, ColliderMovedUnderAnotherBodyBecomesItsShape) {
  GameObject& cart = Body("Cart", {0, 0}, RigidbodyType2D::Dynamic);
  GameObject& crate = Block("Crate", {3, 0}, {1, 1});
  // The crate keeps its world place when it changes parent, so it sits 3 to the right of the cart.
  // The cart has no shape of its own, which puts the centre of mass at the crate's centre, while
  // the total stays at the set mass of 1.
  crate.transform().SetParent(&cart.transform());
  Steps(1);
  auto* box = crate.GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), &RB(cart));
  EXPECT_EQ(box->fixture()->GetBody(), RB(cart).body());
  EXPECT_EQ(RB(cart).body()->GetMass(), 1.0f);
  EXPECT_NEAR(RB(cart).body()->GetLocalCenter().x, 3.0f, 1e-4f);  // the mass sits where the shape is
}

TEST_F(Rigidbody, BadValuesAreLoggedAndIgnored) {
  GameObject& ball = Ball("Ball", {0, 0});
  RB(ball).SetMass(-1);
  EXPECT_TRUE(Logged({"Ball", "mass"}));
  // NaN compares false with everything, so a plain range check such as "less than zero" would let
  // it through, and one step would spread it to the position.
  RB(ball).SetVelocity({std::nanf(""), 0});
  EXPECT_TRUE(Logged({"Ball", "velocity"}));
  RB(ball).SetDrag(-2);
  EXPECT_TRUE(Logged({"Ball", "drag"}));
  // The starting values must still stand, which shows the bad ones were dropped and not clamped or
  // stored.
  EXPECT_EQ(RB(ball).mass(), 1.0f);
  EXPECT_EQ(RB(ball).velocity(), (Vec2{0, 0}));
  EXPECT_EQ(RB(ball).drag(), 0.0f);
}

}  // namespace
}  // namespace physicstest
