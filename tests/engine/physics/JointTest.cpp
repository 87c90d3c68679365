// The distance joint: it holds its length through swings (also in slow motion), takes a new
// distance either way, is made anew for a new anchor or partner, lets go when disabled, and
// survives its partner's destruction and being copied.
#include "CaseName.h"
#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"

namespace physicstest {
namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::DistanceJoint2D;
using engine::RigidbodyType2D;

// Hook builds the pendulum and fills the pointers; Drive and Length use them, so Hook has to come
// first.
class Joint : public PhysicsTest {
 protected:
  // A static node at the origin and a ball on a joint `length` to its right.
  void Hook(float length) {
    node = &Body("Node", {0, 0}, RigidbodyType2D::Static);
    node->AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
    ball = &Ball("Ball", {length, 0}, 0.15f);
    joint = &ball->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(&RB(*node));
    // The same as the starting gap, so the joint begins satisfied and gives the ball no jerk.
    joint->SetDistance(length);
  }
  // The ball's swing drive: a tangential force, six times as strong when slow.
  void Drive(float force) {
    auto* rb = &RB(*ball);
    auto* n = node;
    ball->AddComponent<FixedAction>([rb, n, force](FixedAction&) {
      const Vec2 d = n->transform().position() - rb->position();
      // Turns the direction to the node by a quarter, giving a push across the rope. With the ball
      // at (1.5, 0), d is (-1.5, 0) and the push points along (0, 1), so the ball goes round
      // counter-clockwise.
      Vec2 f = Vec2{d.y, -d.x}.Normalized() * force;
      // Below 2 units a second the push grows sixfold, which gets a ball at rest moving.
      if (rb->velocity().Length() < 2) f *= 6;
      rb->AddForce(f);
    });
  }
  // Measured between the centres, so it equals the joint's length only while both anchors are at
  // the centres.
  float Length() const { return Vec2::Distance(ball->transform().position(), node->transform().position()); }

  GameObject* node = nullptr;
  GameObject* ball = nullptr;
  DistanceJoint2D* joint = nullptr;
};

struct SwingCase {
  float fixedStep;
  float force;
  float gravityScale;
};

class JointSwing : public Joint, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(JointSwing, HoldsItsLengthWithinOnePercentOver600Steps) {
  const SwingCase c = GetParam();
  engine::Time::SetFixedDeltaTime(c.fixedStep);
  Hook(1.5f);
  RB(*ball).SetGravityScale(c.gravityScale);
  Drive(c.force);
  float worst = 0;
  auto* action = ball->GetComponent<FixedAction>();
  // Waits on the action's own count of physics steps, as the fixed step differs between cases;
  // 2000 bounds the wait, and the check below fails if the steps were not reached. The worst error
  // is kept over the whole run, not just its end.
  loop->RunUntil(
      [&] {
        worst = std::max(worst, std::fabs(Length() - 1.5f));
        return action->steps >= 600;
      },
      2000);
  EXPECT_GE(action->steps, 600);
  // 1 % of 1.5.
  EXPECT_LT(worst, 0.015f) << "fixed step " << c.fixedStep;
  // A ball hanging still would hold its length without proving anything.
  EXPECT_GT(RB(*ball).velocity().Length(), 1.0f);  // it did swing
}

INSTANTIATE_TEST_SUITE_P(Drives, JointSwing,
                         ::testing::Values(SwingCase{1.0f / 60, 4.0f, 0.0f}, SwingCase{1.0f / 60, 16.0f, 0.0f},
                                           SwingCase{1.0f / 60, 4.0f, 1.0f}, SwingCase{0.15f / 60, 4.0f, 0.0f}),
                         [](const auto& p) {
                           // Steps are named in sixtieths of a second, so 0.15f / 60 reads as
                           // 0.15, the slow-motion case.
                           return "step_" + NumberName(p.param.fixedStep * 60) + "_force_" + NumberName(p.param.force) +
                                  "_gravity_" + NumberName(p.param.gravityScale);
                         });

// The lengths lie on both sides of the starting 1.5: two shorter, one longer.
class JointDistance : public Joint, public ::testing::WithParamInterface<float> {};

// Box2D clamps the minimum by the maximum and back: both ways must reach the new distance.
TEST_P(JointDistance, TakesANewDistanceShorterOrLonger) {
  Hook(1.5f);
  // With gravity off, only the joint and the drive move the ball.
  engine::Physics2D::SetGravity({0, 0});
  Steps(2);
  joint->SetDistance(GetParam());
  Drive(4);
  Steps(120);
  EXPECT_NEAR(Length(), GetParam(), GetParam() * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, JointDistance, ::testing::Values(0.75f, 1.0f, 2.5f),
                         [](const auto& p) { return "length_" + NumberName(p.param); });

TEST_F(Joint, NewAnchorRemakesTheJointAtTheNewPoint) {
  Hook(1.5f);
  engine::Physics2D::SetGravity({0, 0});
  Steps(2);
  // The ball's centre is at (1.5, 0), so the new anchor is at (2, 0), half a unit farther than the
  // joint allows; the joint must pull the ball in until the anchor, not the centre, is at 1.5.
  joint->SetAnchor({0.5f, 0});  // a skin's hook point
  ASSERT_TRUE(joint->isConnected());
  EXPECT_NEAR(joint->worldAnchor().x, ball->transform().TransformPoint({0.5f, 0}).x, 1e-5f);
  Drive(4);
  Steps(200);
  EXPECT_NEAR(joint->currentDistance(), 1.5f, 0.015f);
  // Worked out from the transform, so the joint's own reading is not the only evidence.
  EXPECT_NEAR(Vec2::Distance(ball->transform().TransformPoint({0.5f, 0}), {0, 0}), 1.5f, 0.015f);
}

TEST_F(Joint, AnchorFollowsTheBallsScale) {
  Hook(1.5f);
  joint->SetAnchor({0.5f, 0});
  ball->transform().SetLocalScale(2);
  Steps(1);
  // The anchor is in the ball's local space: 0.5 times a scale of 2 puts it 1 unit from the
  // centre.
  EXPECT_NEAR(Vec2::Distance(joint->worldAnchor(), ball->transform().position()), 1.0f, 1e-4f);
}

TEST_F(Joint, NewConnectedBodyHoldsTheBallToIt) {
  Hook(1.5f);
  engine::Physics2D::SetGravity({0, 0});
  GameObject& other = Body("Other", {0, 3}, RigidbodyType2D::Static);
  other.AddComponent<engine::CircleCollider2D>();
  joint->SetConnectedBody(&RB(other));
  // The ball is still at (1.5, 0), so the gap to (0, 3) is about 3.35; taking it as the distance
  // lets the new joint start without a pull.
  joint->SetDistance(Vec2::Distance(ball->transform().position(), {0, 3}));
  const float held = joint->distance();
  Drive(4);
  Steps(200);
  EXPECT_NEAR(Vec2::Distance(ball->transform().position(), {0, 3}), held, held * 0.01f);
}

TEST_F(Joint, DisabledItLetsGo) {
  Hook(1.5f);
  Steps(2);
  joint->SetEnabled(false);
  EXPECT_FALSE(joint->isConnected());
  Steps(60);
  EXPECT_GT(Length(), 2.0f);  // fell away under gravity
  // Connects again although the ball has by now fallen beyond the joint's distance.
  joint->SetEnabled(true);
  EXPECT_TRUE(joint->isConnected());
}

TEST_F(Joint, ConnectedBodyDestroyedLeavesItWithoutAPartner) {
  Hook(1.5f);
  Steps(2);
  engine::Destroy(*node);
  // Checked before any step: the destruction itself must clear the partner.
  EXPECT_EQ(joint->connectedBody(), nullptr);
  EXPECT_FALSE(joint->isConnected());
  Steps(30);  // the node is freed; nothing points at it
  EXPECT_LT(ball->transform().position().y, -0.5f);
}

TEST_F(Joint, OwnBodyDestroyedTakesTheJointWithIt) {
  Hook(1.5f);
  Steps(2);
  // Only the body goes; the object and its joint component live on and can still be asked.
  engine::Destroy(*ball->GetComponent<engine::Rigidbody2D>());
  EXPECT_FALSE(joint->isConnected());
  // Box2D deletes a body's joints along with it, so these steps show that the component does not
  // go on using the deleted one.
  Steps(3);
}

TEST_F(Joint, ACopyHoldsToTheCopiedNode) {
  GameObject& prefab = GameObject::CreateTemplate("Swing");
  GameObject& pin = GameObject::Create("Pin", &prefab.transform());
  pin.AddComponent<engine::Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  GameObject& bob = GameObject::Create("Bob", &prefab.transform());
  bob.transform().SetLocalPosition({1, 0});
  bob.AddComponent<engine::Rigidbody2D>();
  bob.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
  auto& rope = bob.AddComponent<DistanceJoint2D>();
  // Points at a body inside the same template. The copy must point at its own pin, not at this
  // one.
  rope.SetConnectedBody(pin.GetComponent<engine::Rigidbody2D>());
  EXPECT_FALSE(rope.isConnected());  // a template holds nothing

  GameObject& copy = engine::Instantiate(prefab);
  // Moves the whole copy, putting its pin at (5, 5) and its bob at (6, 5), so the distance of 1
  // below is kept at the new place.
  copy.transform().SetPosition({5, 5});
  GameObject* copiedPin = copy.FindChild("Pin");
  auto* copiedRope = copy.FindChild("Bob")->GetComponent<DistanceJoint2D>();
  ASSERT_NE(copiedPin, nullptr);
  EXPECT_EQ(copiedRope->connectedBody(), copiedPin->GetComponent<engine::Rigidbody2D>());
  EXPECT_TRUE(copiedRope->isConnected());
  Steps(60);
  EXPECT_NEAR(Vec2::Distance(copy.FindChild("Bob")->transform().position(), {5, 5}), 1.0f, 0.01f);
}

TEST_F(Joint, NeedsARigidbodyOnItsObject) {
  GameObject& loose = GameObject::Create("Loose");
  loose.AddComponent<DistanceJoint2D>();
  EXPECT_TRUE(Logged({"DistanceJoint2D", "Loose", "Rigidbody2D"}));
}

TEST_F(Joint, BadDistanceIsLoggedAndKeepsTheOld) {
  Hook(1.5f);
  joint->SetDistance(0);
  EXPECT_TRUE(Logged({"DistanceJoint2D", "Ball", "distance"}));
  // Compared exactly: the refused 0 must leave the old value untouched.
  EXPECT_EQ(joint->distance(), 1.5f);
}

}  // namespace
}  // namespace physicstest
