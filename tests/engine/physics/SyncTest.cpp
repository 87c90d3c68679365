// The sync between transforms and the world looks only at bodies and colliders that something
// changed, yet every kind of change still reaches the world before the next step or query.
#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"

namespace physicstest {
namespace {

using engine::RigidbodyType2D;

class Sync : public PhysicsTest {
 protected:
  static std::uint64_t Visits() { return engine::PhysicsWorld::Instance().syncVisits(); }
  // What `frames` frames of a settled world cost the syncs.
  std::uint64_t VisitsOver(int frames) {
    const std::uint64_t before = Visits();
    Steps(frames);
    return Visits() - before;
  }
  static Vec2 FixturePosition(GameObject& o) {
    return engine::FromB2(o.GetComponent<engine::Collider2D>()->fixture()->GetBody()->GetPosition());
  }
};

TEST_F(Sync, StillCollidersCostNothingWhateverTheirNumber) {
  GameObject& ball = Ball("Ball", {0, 5});
  RB(ball).SetGravityScale(0);
  RB(ball).SetVelocity({1, 0});
  Steps(2);
  const std::uint64_t alone = VisitsOver(10);
  for (int i = 0; i < 500; ++i) Block("Still" + std::to_string(i), {static_cast<float>(i), -3}, {0.5f, 0.5f});
  GameObject& hidden = Block("Hidden", {0, -6}, {1, 1});
  hidden.SetActive(false);
  Steps(2);  // the new ones are looked at once, when they join
  EXPECT_EQ(VisitsOver(10), alone);
  // The moving ball (its body and its shape) is looked at in each of its frames.
  EXPECT_GE(alone, 10u);
  EXPECT_LE(alone, 40u);
}

TEST_F(Sync, EveryKindOfChangeStillReachesTheWorld) {
  const int ghosts = engine::PhysicsLayers::Register("Ghost");
  GameObject& block = Block("Block", {0, 0}, {1, 1});
  GameObject& cart = Body("Cart", {10, 0}, RigidbodyType2D::Kinematic);
  GameObject& arm = GameObject::Create("Arm", &cart.transform());
  arm.transform().SetLocalPosition({1, 0});
  arm.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
  GameObject& parked = Ball("Parked", {-10, 0});
  RB(parked).SetGravityScale(0);
  Steps(3);

  block.transform().SetPosition({0, 4});     // a collider's own static body
  arm.transform().SetLocalPosition({0, 2});  // a shape moved on its body
  block.SetLayer(ghosts);
  RB(parked).SetSimulated(false);
  parked.transform().SetPosition({-10, 8});  // moved while out of the world
  Steps(1);
  EXPECT_EQ(FixturePosition(block), (Vec2{0, 4}));
  EXPECT_TRUE(arm.GetComponent<engine::Collider2D>()->OverlapPoint({10, 2}));
  EXPECT_FALSE(arm.GetComponent<engine::Collider2D>()->OverlapPoint({11, 0}));
  EXPECT_EQ(block.GetComponent<engine::Collider2D>()->fixture()->GetFilterData().categoryBits,
            engine::PhysicsLayers::CategoryBit(ghosts));
  EXPECT_EQ(engine::FromB2(RB(parked).body()->GetPosition()), (Vec2{-10, 0}));  // out: left alone
  RB(parked).SetSimulated(true);
  EXPECT_TRUE(parked.GetComponent<engine::Collider2D>()->OverlapPoint({-10, 8}));
  Steps(1);
  EXPECT_NEAR(parked.transform().position().y, 8.0f, 1e-4f);

  // A change of the layers' rules refilters every collider.
  const int walls = engine::PhysicsLayers::Register("Wall");
  engine::PhysicsLayers::IgnoreLayerCollision(ghosts, walls, true);
  Steps(1);
  EXPECT_EQ(block.GetComponent<engine::Collider2D>()->fixture()->GetFilterData().maskBits,
            engine::PhysicsLayers::CollisionMask(ghosts));
}

TEST_F(Sync, ATransformWrittenInFixedUpdateMovesTheBodyInThatStep) {
  GameObject& ball = Ball("Ball", {0, 0});
  RB(ball).SetGravityScale(0);
  int steps = 0;
  ball.AddComponent<FixedAction>([&](FixedAction& self) {
    if (++steps == 3) self.transform().SetPosition({5, 5});
  });
  Steps(3);
  EXPECT_EQ(engine::FromB2(RB(ball).body()->GetPosition()), (Vec2{5, 5}));
  EXPECT_EQ(ball.transform().position(), (Vec2{5, 5}));
}

TEST_F(Sync, AColliderWaitingForItsBodyKeepsTryingAndJoinsWhenItWakes) {
  GameObject* cart = nullptr;
  engine::Rigidbody2D* rigidbody = nullptr;
  engine::CircleCollider2D* wheel = nullptr;
  {
    engine::BuildScope build;
    cart = &GameObject::Create("Cart");
    rigidbody = &cart->AddComponent<engine::Rigidbody2D>();
    rigidbody->SetEnabled(false);  // no body yet: the collider below waits for one
    wheel = &GameObject::Create("Wheel", &cart->transform()).AddComponent<engine::CircleCollider2D>();
  }
  auto& body = *rigidbody;
  auto& circle = *wheel;
  Steps(3);
  EXPECT_EQ(circle.fixture(), nullptr);
  body.SetEnabled(true);
  Steps(1);
  ASSERT_NE(circle.fixture(), nullptr);
  EXPECT_EQ(circle.attachedRigidbody(), &body);

  // Its body never made and then gone: the shape gets a static body of its own.
  {
    engine::BuildScope build;
    cart = &GameObject::Create("Trolley");
    rigidbody = &cart->AddComponent<engine::Rigidbody2D>();
    rigidbody->SetEnabled(false);
    wheel = &GameObject::Create("Wheel", &cart->transform()).AddComponent<engine::CircleCollider2D>();
  }
  Steps(2);
  EXPECT_EQ(wheel->fixture(), nullptr);
  engine::Destroy(*rigidbody);
  Steps(2);
  ASSERT_NE(wheel->fixture(), nullptr);
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
}

TEST_F(Sync, OnlyEnabledJointsAreLookedAtAndTheyStillFollowTheirBodies) {
  GameObject& node = Body("Node", {0, 0}, RigidbodyType2D::Static);
  GameObject& ball = Ball("Ball", {1.5f, 0}, 0.15f);
  auto& joint = ball.AddComponent<engine::DistanceJoint2D>();
  joint.SetConnectedBody(&RB(node));
  joint.SetDistance(1.5f);
  Steps(1);
  ASSERT_TRUE(joint.isConnected());
  joint.SetEnabled(false);
  EXPECT_FALSE(joint.isConnected());
  Steps(1);
  EXPECT_FALSE(joint.isConnected());
  joint.SetEnabled(true);
  EXPECT_TRUE(joint.isConnected());
  // The ball's body made anew (deactivated and back keeps it; destroyed and re-added does not).
  engine::Destroy(*ball.GetComponent<engine::Rigidbody2D>());
  Steps(1);
  EXPECT_FALSE(joint.isConnected());
  ball.AddComponent<engine::Rigidbody2D>();
  Steps(1);
  EXPECT_TRUE(joint.isConnected());
}

}  // namespace
}  // namespace physicstest
