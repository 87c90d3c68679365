// The sparks of a strike on a block, with real contacts: a strike from below, above or the
// side shoots the glint and the sparks from the contact point, off the block's face; a gentle
// touch shoots nothing; a ball that lands on a block and stays there shoots once, not every
// frame; and strikes in quick succession wait out the cooldown.
#include <ostream>
#include <string>
#include <vector>

#include "ObjectWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/BuildScope.h"
#include "gameplay/BallEffectPrefab.h"
#include "gameplay/BallHitSparks.h"

namespace objectstest {
namespace {

// A block 2 wide and 0.3 high, centred at (0, 1): faces at y 0.85 and 1.15, ends at x -1 and 1.
constexpr Vec2 kBlockAt{0.0f, 1.0f};
constexpr Vec2 kBlockSize{2.0f, 0.3f};

class HitSparks : public ObjectWorld {
 protected:
  // The block, and the ball with its sparks as the game scene wires them.
  void Build(Vec2 ballAt, Vec2 velocity, bool withGravity = false) {
    block = &Find<engine::Collider2D>(
        Part({WithDefaults(Object(1, "Obstacle", MapShape::Rectangle, kBlockAt, kBlockSize))}));
    FreeBall(ballAt, velocity, withGravity);
    engine::BuildScope build;
    hits = &BallEffectPrefab::BuildHitSparks(ball().gameObject(), settings);
  }
  int SparkCount() const { return hits->Sparks->particleCount(); }
  int FlashCount() const { return hits->Flash->particleCount(); }
  // The frames, of the next `count`, in which new sparks were shot.
  std::vector<int> FramesThatShoot(int count) {
    std::vector<int> frames;
    for (int frame = 1; frame <= count; ++frame) {
      const int before = SparkCount();
      loop->Frame();
      if (SparkCount() > before) frames.push_back(frame);
    }
    return frames;
  }

  const BallEffectPrefab::Settings settings;
  engine::Collider2D* block = nullptr;
  BallHitSparks* hits = nullptr;
};

struct StrikeCase {
  const char* name;
  Vec2 ballAt;
  Vec2 velocity;
  Vec2 contact;  // where the ball meets the block
  Vec2 normal;   // the block's face, outwards
  bool shoots;
};
void PrintTo(const StrikeCase& c, std::ostream* out) { *out << c.name; }

class Strikes : public HitSparks, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(Strikes, AStrikeShootsFromTheContactPointOffTheBlocksFace) {
  const StrikeCase& c = GetParam();
  Build(c.ballAt, c.velocity);
  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnHitObstacle") > 0; }, 60));
  if (!c.shoots) {
    EXPECT_EQ(SparkCount(), 0);
    EXPECT_EQ(FlashCount(), 0);
    return;
  }
  EXPECT_EQ(SparkCount(), settings.hitSparksPerStrike);
  EXPECT_EQ(FlashCount(), 1);
  EXPECT_LT((hits->Sparks->transform().position() - c.contact).Length(), 0.03f) << "shot from the contact";
  EXPECT_LT((hits->Flash->transform().position() - c.contact).Length(), 0.03f);
  loop->RunFrames(2);
  ASSERT_EQ(SparkCount(), settings.hitSparksPerStrike) << "none gone yet";
  for (int i = 0; i < SparkCount(); ++i) {
    const Vec2 offset = hits->Sparks->ParticlePosition(i) - c.contact;
    EXPECT_LT(offset.Length(), 0.4f) << "spark " << i << " near the contact";
    EXPECT_GT(Vec2::Dot(offset, c.normal), 0.0f) << "spark " << i << " off the face, not into the block";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Strikes,
    ::testing::Values(StrikeCase{"FromBelow", {0.0f, 0.4f}, {0.0f, 4.0f}, {0.0f, 0.85f}, {0.0f, -1.0f}, true},
                      StrikeCase{"FromAbove", {0.3f, 1.6f}, {0.0f, -4.0f}, {0.3f, 1.15f}, {0.0f, 1.0f}, true},
                      StrikeCase{"IntoTheLeftEnd", {-1.5f, 1.0f}, {4.0f, 0.0f}, {-1.0f, 1.0f}, {-1.0f, 0.0f}, true},
                      StrikeCase{
                          "AGentleTouchFromBelow", {0.0f, 0.6f}, {0.0f, 0.8f}, {0.0f, 0.85f}, {0.0f, -1.0f}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HitSparks, ABallThatLandsOnABlockAndStaysThereShootsOnce) {
  // Half a unit above the top face: it lands at about 2.8, then bounces and settles.
  Build({0.0f, 1.15f + 0.5f + 0.15f}, {0.0f, 0.0f}, /*withGravity=*/true);
  EXPECT_EQ(FramesThatShoot(240).size(), 1u);
  EXPECT_GT(Count("Ball.OnHitObstacle"), 1) << "it touched the block again as it settled";
  EXPECT_NEAR(ball().transform().position().y, 1.15f + 0.15f, 0.05f) << "resting on the block";
}

// Contacts as the physics delivers them, one after another on the same frames.
TEST_F(HitSparks, StrikesInQuickSuccessionWaitOutTheCooldown) {
  Build({0.0f, -2.0f}, {0.0f, 0.0f});
  engine::Collider2D& own = *ball().GetComponent<engine::Collider2D>();
  const engine::ContactPoint2D contact{{0.0f, 0.85f}, {0.0f, -1.0f}, 0.0f};
  const auto strike = [&] {
    hits->OnCollisionEnter2D(engine::Collision2D(own, *block, {0.0f, 4.0f}, {0.0f, 0.0f}, {&contact, 1}));
  };
  loop->Frame();
  strike();
  EXPECT_EQ(SparkCount(), settings.hitSparksPerStrike);
  strike();
  loop->RunFrames(3);
  strike();
  EXPECT_EQ(SparkCount(), settings.hitSparksPerStrike) << "within the cooldown";
  loop->RunFrames(4);  // 0.117 s after the first
  strike();
  EXPECT_EQ(SparkCount(), 2 * settings.hitSparksPerStrike);
}

}  // namespace
}  // namespace objectstest
