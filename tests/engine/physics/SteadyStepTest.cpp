// Steady play allocates nothing in the physics: a swinging ball on its joint, a ball resting
// on the ground (stays every step), one sitting in a trigger, and a node search every frame.
#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"
#include "support/CountingNew.h"

namespace physicstest {
namespace {

class Counter : public engine::Cloneable<Counter> {
 public:
  void OnCollisionStay2D(const engine::Collision2D& c) override { touching += c.contactCount() > 0 ? 1 : 0; }
  void OnTriggerEnter2D(engine::Collider2D&) override { ++entered; }
  int touching = 0;
  int entered = 0;
};

class SteadyStep : public PhysicsTest {};

TEST_F(SteadyStep, AllocatesNothing) {
  GameObject& node = Body("Node", {0, 0}, engine::RigidbodyType2D::Static);
  node.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
  node.SetTag("Node");
  GameObject& swinger = Ball("Swinger", {1.5f, 0}, 0.15f);
  RB(swinger).SetGravityScale(0);
  auto& joint = swinger.AddComponent<engine::DistanceJoint2D>();
  joint.SetConnectedBody(&RB(node));
  joint.SetDistance(1.5f);
  auto* rb = &RB(swinger);
  swinger.AddComponent<FixedAction>([rb](FixedAction&) {
    const Vec2 d = Vec2{0, 0} - rb->position();
    rb->AddForce(Vec2{d.y, -d.x}.Normalized() * 4.0f);
  });

  Block("Ground", {5, 0}, {3, 1});
  GameObject& rester = Ball("Rester", {5, 0.9f});
  auto& resting = rester.AddComponent<Counter>();
  Block("Zone", {-5, 0}, {2, 2}, true);
  GameObject& sitter = Ball("Sitter", {-5, 0});
  RB(sitter).SetGravityScale(0);
  auto& inZone = sitter.AddComponent<Counter>();

  std::vector<engine::Collider2D*> found;
  found.reserve(16);
  int nodesSeen = 0;
  auto search = [&] {
    engine::Physics2D::OverlapCircleNonAlloc(swinger.transform().position(), 3.0f, found);
    for (const engine::Collider2D* c : found) nodesSeen += c->gameObject().CompareTag("Node") ? 1 : 0;
  };
  for (int i = 0; i < 30; ++i) {  // first frames: queues and pools grow to their size
    Steps(1);
    search();
  }
  long allocations = 0;
  {
    counting_new::Scope scope;
    for (int i = 0; i < 300; ++i) {
      Steps(1);
      search();
    }
    allocations = scope.Allocations();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(nodesSeen, 330);
  EXPECT_GT(resting.touching, 300);
  EXPECT_EQ(inZone.entered, 1);
  EXPECT_GT(RB(swinger).velocity().Length(), 1.0f);
}

}  // namespace
}  // namespace physicstest
