// Contacts reach components after the step, outside Box2D: trigger enters and exits (also
// for deactivation), collision enters with the velocity from before the impact, stays
// every later step, callbacks that make and destroy bodies, and layers that ignore each other.
#include <stdexcept>

#include "CaseName.h"
#include "PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physicstest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::RigidbodyType2D;
using Strings = std::vector<std::string>;

// The helpers build a scene and fill the pointers below; whatever a test does not build stays
// null. The pointers own nothing, so one must not be used after its object is destroyed.
class Contacts : public PhysicsTest {
 protected:
  // A weightless ball at rest inside a trigger zone, both logging.
  void BallInZone() {
    engine::Physics2D::SetGravity({0, 0});
    ball = &Ball("Ball", {0, 0});
    ballLog = &ball->AddComponent<ContactLog>();
    zone = &Block("Zone", {0, 0}, {2, 2}, true);
    zoneLog = &zone->AddComponent<ContactLog>();
  }
  // A ball dropped onto a wide ground block, logging; its velocity noted before every step.
  void BallOverGround(float height) {
    ground = &Block("Ground", {0, 0}, {10, 1});
    groundLog = &ground->AddComponent<ContactLog>();
    ball = &Ball("Ball", {0, height});
    ballLog = &ball->AddComponent<ContactLog>();
    auto* rb = &RB(*ball);
    // Adds one velocity per fixed step, so entry n is what the ball carried into step n; the
    // collision test looks it up by the frame noted in a log entry. The captured body belongs to
    // the same object as this action.
    ball->AddComponent<FixedAction>([this, rb](FixedAction&) { velocityBeforeStep.push_back(rb->velocity()); });
  }

  GameObject* ball = nullptr;
  GameObject* zone = nullptr;
  GameObject* ground = nullptr;
  ContactLog* ballLog = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* groundLog = nullptr;
  std::vector<Vec2> velocityBeforeStep;
};

TEST_F(Contacts, TriggerEnterAndExitReachBothSidesAfterTheStep) {
  engine::Physics2D::SetGravity({0, 0});
  ball = &Ball("Ball", {0, 3});
  ballLog = &ball->AddComponent<ContactLog>();
  // Without gravity the ball keeps this speed and crosses the whole zone within the 60 steps,
  // which gives both an enter and an exit.
  RB(*ball).SetVelocity({0, -6});
  zone = &Block("Zone", {0, 0}, {1, 1}, true);
  zoneLog = &zone->AddComponent<ContactLog>();
  Vec2 seenAtEnter{};
  zoneLog->onTriggerEnter = [&](ContactLog&, engine::Collider2D& other) { seenAtEnter = other.transform().position(); };
  Steps(60);
  EXPECT_EQ(zoneLog->Sequence(), (Strings{"TriggerEnter:Ball", "TriggerExit:Ball"}));
  EXPECT_EQ(ballLog->Sequence(), (Strings{"TriggerEnter:Zone", "TriggerExit:Zone"}));
  // Box2D locks its world during a step and bodies cannot be made or destroyed then, so every
  // callback must find it unlocked.
  for (const auto& e : zoneLog->entries) EXPECT_FALSE(e.worldLocked) << e.what;
  // The poses were written back before the callbacks: the ball is seen where the step left it.
  EXPECT_LT(seenAtEnter.y, 0.75f);
  // Still above the zone's centre: the enter came on the way in, not halfway through.
  EXPECT_GT(seenAtEnter.y, 0.0f);
}

TEST_F(Contacts, DeactivationGivesTheOtherSideAnExitAfterTheNextStep) {
  BallInZone();
  Steps(1);
  ASSERT_EQ(zoneLog->Sequence(), Strings{"TriggerEnter:Ball"});
  // The pair is broken here, but the exit is due only after the next step, and only the side that
  // is still active gets it.
  zone->SetActive(false);
  EXPECT_EQ(ballLog->Count("TriggerExit"), 0);  // not inside the deactivation
  Steps(1);
  EXPECT_EQ(ballLog->Sequence(), (Strings{"TriggerEnter:Zone", "TriggerExit:Zone"}));
  EXPECT_EQ(zoneLog->Sequence(), Strings{"TriggerEnter:Ball"});  // an inactive object hears nothing

  zone->SetActive(true);
  Steps(1);
  // Two enters in a row with no exit between them: the zone was inactive when its exit was due,
  // and switching it on again starts a new contact.
  EXPECT_EQ(zoneLog->Sequence(), (Strings{"TriggerEnter:Ball", "TriggerEnter:Ball"}));
  ball->SetActive(false);
  Steps(1);
  EXPECT_EQ(zoneLog->Sequence(), (Strings{"TriggerEnter:Ball", "TriggerEnter:Ball", "TriggerExit:Ball"}));
  // The one exit is from the zone's deactivation; the ball was itself inactive when the second
  // contact ended.
  EXPECT_EQ(ballLog->Count("TriggerExit"), 1);
}

TEST_F(Contacts, DisabledColliderGivesAnExit) {
  BallInZone();
  Steps(1);
  // Only the collider goes off and the object stays active, so here, unlike with a deactivated
  // zone, both sides hear the exit.
  zone->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);  // a booster used up
  Steps(1);
  EXPECT_EQ(ballLog->Sequence(), (Strings{"TriggerEnter:Zone", "TriggerExit:Zone"}));
  EXPECT_EQ(zoneLog->Sequence(), (Strings{"TriggerEnter:Ball", "TriggerExit:Ball"}));
}

TEST_F(Contacts, SwitchedOffAndOnBetweenStepsChangesNothing) {
  BallInZone();
  Steps(1);
  zone->SetActive(false);
  // A small move that keeps the ball inside the zone, so the pair touches before the switch and
  // again at the next step. Since exits wait for the step, the gap between steps must leave no
  // trace.
  ball->transform().SetPosition({0.1f, 0});
  zone->SetActive(true);  // edges switched off and on around a revive
  Steps(3);
  EXPECT_EQ(ballLog->Sequence(), Strings{"TriggerEnter:Zone"});
  EXPECT_EQ(zoneLog->Sequence(), Strings{"TriggerEnter:Ball"});
}

// Two ways to change a trigger under a ball inside it: Scale keeps the kind of shape,
// NewKindOfShape swaps the polygon for a circle.
enum class Reshape { Scale, NewKindOfShape };

class ContactsReshape : public Contacts, public ::testing::WithParamInterface<Reshape> {};

TEST_P(ContactsReshape, ReshapedTriggerDoesNotLeaveAndEnterAgain) {
  engine::Physics2D::SetGravity({0, 0});
  ball = &Ball("Ball", {0, 0});
  ballLog = &ball->AddComponent<ContactLog>();
  GameObject& area = GameObject::Create("Area");
  auto& outline = area.AddComponent<engine::PolygonCollider2D>();
  outline.SetIsTrigger(true);
  // A square of side 2 around the ball. Either change keeps the ball inside: scaling makes the
  // side 4, and the disc of 90 pixels has a radius of 0.9 at 100 pixels per unit.
  const std::vector<Vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  ASSERT_TRUE(outline.SetPoints(square));
  Steps(1);
  ASSERT_EQ(ballLog->Sequence(), Strings{"TriggerEnter:Area"});
  if (GetParam() == Reshape::Scale) {
    area.transform().SetLocalScale(2);
  } else {
    engine::Image disc;  // a circle outline replaces the square: a new fixture
    disc.width = disc.height = 200;
    disc.rgba.assign(200 * 200 * 4, 0);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        // 99.5 is the middle of the indices 0 to 199, so the disc is symmetric; the + 3 below
        // picks the alpha byte of the pixel.
        if ((x - 99.5f) * (x - 99.5f) + (y - 99.5f) * (y - 99.5f) <= 90.0f * 90.0f) {
          disc.rgba[static_cast<std::size_t>(y * 200 + x) * 4 + 3] = 255;
        }
      }
    }
    ASSERT_TRUE(outline.SetFromImage(disc));
    // Had the picture become a polygon, the case would not cover a change of kind.
    ASSERT_TRUE(outline.isCircle());
  }
  // More than one step, so that an exit and a second enter arriving late would show up too.
  Steps(3);
  EXPECT_EQ(ballLog->Sequence(), Strings{"TriggerEnter:Area"});
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactsReshape, ::testing::Values(Reshape::Scale, Reshape::NewKindOfShape),
                         [](const auto& p) {
                           return std::string(p.param == Reshape::Scale ? "Scale" : "NewKindOfShape");
                         });

TEST_F(Contacts, CollisionEnterOnceWithThePreImpactVelocityThenStayEveryStep) {
  BallOverGround(2.0f);
  const int steps = 90;
  Steps(steps);
  // Checked with ASSERT, because the entries found by First are dereferenced below.
  ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
  ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
  const ContactLog::Entry& hit = *groundLog->First("CollisionEnter");
  const auto step = static_cast<std::size_t>(hit.frame);
  // Keeps the lookup in range before the frame number is used as an index.
  ASSERT_LT(step, velocityBeforeStep.size());
  // The ball must strike fast enough that its speed before the impact cannot be mistaken for the
  // nearly zero speed after it.
  EXPECT_LT(velocityBeforeStep[step].y, -4.0f);
  // The obstacle sees the ball's velocity from the start of the step it struck in, not the
  // stopped one after it.
  EXPECT_EQ(hit.relativeVelocity, velocityBeforeStep[step]);
  EXPECT_NEAR(RB(*ball).velocity().y, 0.0f, 0.5f);
  const ContactLog::Entry& felt = *ballLog->First("CollisionEnter");
  EXPECT_EQ(felt.ownVelocity, velocityBeforeStep[step]);
  // Relative velocity is the other side's minus one's own. With the ball at -5 and the ground at
  // rest, the ground gets -5 and the ball gets +5.
  EXPECT_EQ(felt.relativeVelocity, -velocityBeforeStep[step]);
  EXPECT_NEAR(felt.normal.y, 1.0f, 1e-4f);  // out of the ground, into the ball
  EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
  EXPECT_GE(felt.points, 1);
  // Stays: every step after the enter, on both sides, while resting (bodies never sleep).
  const int after = steps - 1 - static_cast<int>(hit.frame);
  EXPECT_EQ(groundLog->Count("CollisionStay"), after);
  EXPECT_EQ(ballLog->Count("CollisionStay"), after);
  EXPECT_GT(after, 30);
}

TEST_F(Contacts, StaysEndWhenTheBallLeaves) {
  // Starts just above its resting height, so the contact begins within the first few steps.
  BallOverGround(0.76f);
  Steps(10);
  const int stays = groundLog->Count("CollisionStay");
  ASSERT_GT(stays, 0);
  // Lifted far enough that five steps cannot bring it back down; the count must then stay exactly
  // as it was, with no last stay for the step after the move.
  ball->transform().SetPosition({0, 5});
  Steps(5);
  EXPECT_EQ(groundLog->Count("CollisionStay"), stays);
}

TEST_F(Contacts, RetypingATouchedBodyDoesNotRepeatTheEnter) {
  engine::Physics2D::SetGravity({0, -9.81f});
  GameObject& block = Body("Obstacle", {0, 0}, RigidbodyType2D::Static);
  block.AddComponent<engine::BoxCollider2D>().SetSize({4, 1});
  auto& blockLog = block.AddComponent<ContactLog>();
  ball = &Ball("Ball", {0, 0.76f});
  ballLog = &ball->AddComponent<ContactLog>();
  Steps(5);
  ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
  const int staysBefore = ballLog->Count("CollisionStay");
  // The obstacle falls while the ball lies on it; both fall alike, the contact goes on.
  RB(block).SetMass(999);
  // Box2D drops a body's contacts when its type changes and finds them again in the next step.
  // That must not reach the components as a new enter, nor cost them a stay: the count below grows
  // by exactly 5.
  RB(block).SetBodyType(RigidbodyType2D::Dynamic);
  Steps(5);
  EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(blockLog.Count("CollisionEnter"), 1);
  EXPECT_EQ(ballLog->Count("CollisionStay"), staysBefore + 5);
  EXPECT_LT(block.transform().position().y, 0);
}

TEST_F(Contacts, CallbacksMayDestroyAndMakeBodies) {
  BallOverGround(1.5f);
  auto& world = engine::PhysicsWorld::Instance().world();
  // Counts the ball and the ground, before the callback trades one ball for another.
  const int bodies = world.GetBodyCount();
  int made = 0;
  groundLog->onCollisionEnter = [&](ContactLog&, const engine::Collision2D& c) {
    // Without this check the second ball's landing would destroy it and make yet another.
    if (c.gameObject().name() != "Ball") return;
    engine::Destroy(c.gameObject());
    // Two units to the side but still over the ground, which is 10 wide, so this ball lands and
    // gives an enter of its own.
    Ball("Second", {2, 1.5f});
    ++made;
  };
  Steps(60);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(world.GetBodyCount(), bodies);  // one ball went, one came
  EXPECT_EQ(groundLog->Sequence(), (Strings{"CollisionEnter:Ball", "CollisionEnter:Second"}));
  // No stay for the destroyed ball in the step it hit.
  for (const auto& e : groundLog->entries) {
    if (e.what == "CollisionStay") {
      EXPECT_EQ(e.other, "Second");
    }
  }
}

TEST_F(Contacts, AnEnterDestroyingTheOtherSideStopsItsCallbacks) {
  engine::Physics2D::SetGravity({0, 0});
  ball = &Ball("Ball", {0, 0});
  ballLog = &ball->AddComponent<ContactLog>();
  // Both keys overlap the ball from the start, so their contacts begin in the same step and the
  // second is still waiting to be told when the first callback destroys both.
  GameObject& keyA = Block("KeyA", {0.1f, 0}, {0.5f, 0.5f}, true);
  GameObject& keyB = Block("KeyB", {-0.1f, 0}, {0.5f, 0.5f}, true);
  auto& logA = keyA.AddComponent<ContactLog>();
  auto& logB = keyB.AddComponent<ContactLog>();
  // Whichever key the ball meets first, it takes both (keys destroy themselves on contact).
  ballLog->onTriggerEnter = [&](ContactLog&, engine::Collider2D&) {
    engine::Destroy(keyA);
    engine::Destroy(keyB);
  };
  Steps(3);
  EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
  // The key met first may have heard its enter before the ball did, or not at all; the other key
  // must hear nothing.
  EXPECT_LE(logA.Count("TriggerEnter") + logB.Count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog->Count("TriggerExit"), 0);  // the keys are gone before the next step
}

// A component whose trigger handler always throws, for checking that one failure stays with its
// own component.
class Throwing : public engine::Cloneable<Throwing> {
 public:
  void OnTriggerEnter2D(engine::Collider2D&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(Contacts, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
  engine::Physics2D::SetGravity({0, 0});
  ball = &Ball("Ball", {0, 0});
  // Added before the log on the same object, so a throw that ended the delivery would cost the log
  // its entry.
  ball->AddComponent<Throwing>();
  ballLog = &ball->AddComponent<ContactLog>();
  Block("Zone", {0, 0}, {1, 1}, true);
  Steps(1);
  EXPECT_TRUE(Logged({"OnTriggerEnter2D", "Ball", "broken handler"}));
  EXPECT_EQ(ballLog->Sequence(), Strings{"TriggerEnter:Zone"});
}

TEST_F(Contacts, ColliderOnAChildReachesTheChildAndTheBodysObject) {
  engine::Physics2D::SetGravity({0, 0});
  GameObject& root = Body("Ball", {0, 0}, RigidbodyType2D::Dynamic);
  auto& rootLog = root.AddComponent<ContactLog>();
  GameObject& shape = GameObject::Create("Shape", &root.transform());
  // The circle sits 3 units away from its body. The zone is placed there as well, so only the
  // child's collider can touch it, while the root has a body but no collider.
  shape.transform().SetLocalPosition({3, 0});
  shape.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
  auto& shapeLog = shape.AddComponent<ContactLog>();
  Block("Zone", {3, 0}, {1, 1}, true);
  Steps(1);
  // The root hears the enter because it carries the body, the child because it carries the
  // collider.
  EXPECT_EQ(rootLog.Sequence(), Strings{"TriggerEnter:Zone"});
  EXPECT_EQ(shapeLog.Sequence(), Strings{"TriggerEnter:Zone"});
}

// One setting of the layer matrix and what follows from it: the ball rests on the ground exactly
// when the pair is not ignored.
struct LayerCase {
  bool ignore;
  bool restsOnGround;
};

class ContactsLayers : public Contacts, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ContactsLayers, IgnoredLayersPassThrough) {
  const int balls = engine::PhysicsLayers::Register("Ball");
  const int falling = engine::PhysicsLayers::Register("FallingObstacle");
  engine::PhysicsLayers::IgnoreLayerCollision(balls, falling, GetParam().ignore);
  BallOverGround(1.0f);
  ball->SetLayer(balls);
  ground->SetLayer(falling);
  Steps(60);
  // The ground is 1 high around y 0, so its top is at 0.5: a resting ball has its centre above
  // that, and one that fell through is below.
  EXPECT_EQ(ball->transform().position().y > 0.5f, GetParam().restsOnGround);
  EXPECT_EQ(groundLog->Count("CollisionEnter"), GetParam().restsOnGround ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Matrix, ContactsLayers, ::testing::Values(LayerCase{true, false}, LayerCase{false, true}),
                         [](const auto& p) { return std::string(p.param.ignore ? "Ignored" : "Colliding"); });

TEST_F(Contacts, MovingAnObjectToAnIgnoredLayerLetsTheBallThrough) {
  const int falling = engine::PhysicsLayers::Register("FallingObstacle");
  engine::PhysicsLayers::IgnoreLayerCollision(falling, engine::PhysicsLayers::kDefault);
  BallOverGround(1.0f);
  Steps(30);
  ASSERT_GT(ball->transform().position().y, 0.5f);
  // The ball already rests on the ground, so the new layer has to end a contact that exists, not
  // just prevent later ones. The ASSERT above makes sure there was one.
  ground->SetLayer(falling);  // an obstacle that falls
  Steps(30);
  EXPECT_LT(ball->transform().position().y, 0.0f);
}

TEST_F(Contacts, MatrixChangeAtRunTimeRefilters) {
  const int falling = engine::PhysicsLayers::Register("FallingObstacle");
  BallOverGround(1.0f);
  ground->SetLayer(falling);
  Steps(30);
  ASSERT_GT(ball->transform().position().y, 0.5f);
  // The reverse of the layer change: both objects keep their layers and the matrix itself changes
  // while they touch, so existing contacts must be filtered again.
  engine::Physics2D::IgnoreLayerCollision(falling, engine::PhysicsLayers::kDefault);
  Steps(30);
  EXPECT_LT(ball->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace physicstest
