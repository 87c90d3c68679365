// Steady play among the map objects allocates nothing: sliding blocks, lanes and an orb
// waiting, pickups watching the ball, a boss and the ball's mask watch running; strikes on a
// block shooting their sparks.
#include "ObjectWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BuildScope.h"
#include "gameplay/BallEffect.h"
#include "gameplay/BallEffectPrefab.h"
#include "gameplay/BallHitSparks.h"
// The operators are installed by another file of this executable (SteadyPlayTest.cpp).
#include "support/CountingScope.h"

namespace objectstest {
namespace {

class ObjectsSteady : public ObjectWorld {};

TEST_F(ObjectsSteady, FramesAmongTheObjectsAllocateNothing) {
  {
    counting_new::Scope check;
    static int* volatile sink = nullptr;  // kept, so the optimiser cannot drop the pair
    sink = new int(1);
    delete sink;
    ASSERT_EQ(check.Allocations(), 1) << "the counting allocator is not installed in this executable";
  }
  Part({Object(1, "Obstacle", MapShape::Rectangle, {0, 1}, {1.2f, 0.3f},
               {{"MoveVelocity", 1.5f}, {"MoveEdge", Vec2{-1.5f, 1.5f}}}),
        Object(2, "Obstacle", MapShape::Ellipse, {1, 2}, {0.6f, 0.6f}),
        Object(3, "AccelerateArea", MapShape::Rectangle, {0, 3}, {3, 0.6f}),
        Object(4, "AccelerateBall", MapShape::Ellipse, {-1, 4}, {0.5f, 0.5f}),
        Object(5, "DecelerateArea", MapShape::Rectangle, {0, 5}, {3, 0.5f}),
        Object(6, "Coin", MapShape::Point, {0, 6}, {}, {{"Type", std::string("Range")}}),
        Object(7, "SlowDown", MapShape::Point, {1, 6}, {}, {{"Type", std::string("Range")}}),
        Object(8, "Key", MapShape::Point, {-1, 6}),
        Object(9, "Boss", MapShape::Rectangle, {0, 8}, {5, 0.7f}, {{"TotalHp", 5}, {"AcceLineRef", MapObjectRef{3}}})});
  {
    engine::BuildScope build;
    const BallEffectPrefab::Settings settings;
    BallEffectPrefab::Build(settings);
  }
  // Far beside the part, rising fast enough to keep the mask's watch running.
  FreeBall({100.0f, 0.0f}, {0.0f, 13.0f});
  loop->RunFrames(5);
  Publish(Events::Ball::OnAccelerate);
  loop->RunFrames(5);
  EventManager::instance().SetPublishObserver(nullptr);
  counting_new::Scope counting;
  loop->RunFrames(240);
  EXPECT_EQ(counting.Allocations(), 0);
  EXPECT_TRUE(engine::FindObjectOfType<BallEffect>()->PowerMaskShowing);
}

TEST_F(ObjectsSteady, StrikesOnABlockShootTheirSparksWithoutAllocating) {
  Part({Object(1, "Obstacle", MapShape::Rectangle, {0, 1}, {2.0f, 0.3f})});
  FreeBall({0.0f, 0.4f}, {0.0f, 4.0f});
  const BallEffectPrefab::Settings settings;
  BallHitSparks* hits = nullptr;
  {
    engine::BuildScope build;
    hits = &BallEffectPrefab::BuildHitSparks(ball().gameObject(), settings);
  }
  // Every quarter of a second the ball is thrown at the block's underside again.
  const auto strikes = [&](int count) {
    int shots = 0;
    for (int i = 0; i < count; ++i) {
      ball().transform().SetPosition({0.0f, 0.4f});
      body().SetVelocity({0.0f, 4.0f});
      for (int frame = 0; frame < 15; ++frame) {
        const int before = hits->Sparks->particleCount();
        loop->Frame();
        shots += hits->Sparks->particleCount() > before ? 1 : 0;
      }
    }
    return shots;
  };
  ASSERT_EQ(strikes(2), 2) << "warming up";
  EventManager::instance().SetPublishObserver(nullptr);
  counting_new::Scope counting;
  const int shots = strikes(8);
  EXPECT_EQ(counting.Allocations(), 0);
  EXPECT_EQ(shots, 8);
}

}  // namespace
}  // namespace objectstest
