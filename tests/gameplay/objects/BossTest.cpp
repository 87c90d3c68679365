// The boss: hits spaced by wall-clock time (the virtual clock, moved by the test or by the
// frames), its texts and bar, the order of its last hit, a ball resting on it, and two copies
// of one part that keep their own points.
#include <utility>

#include "ObjectWorld.h"
#include "core/EventHandler.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "gameplay/AccelerateArea.h"
#include "gameplay/Boss.h"
#include "gameplay/BossCollision.h"

namespace objectstest {
namespace {

constexpr Vec2 kBossAt{0.0f, 2.0f};

std::vector<MapPartObject> Arena(int hp, int laneId = 2) {
  return {Object(1, "Boss", MapShape::Rectangle, kBossAt, {5.0f, 0.7f},
                 {{"TotalHp", hp}, {"AcceLineRef", MapObjectRef{laneId}}}),
          Object(2, "AccelerateArea", MapShape::Rectangle, kBossAt, {5.0f, 1.0f})};
}

// What the boss showed at each "Game.BallHitBoss".
struct HitProbe {
  static inline const Boss* boss = nullptr;
  static inline std::vector<std::pair<bool, std::string>> seen;
  void On() { seen.emplace_back(boss->DidBossFail, boss->HpText->text()); }
};
HitProbe probe;

class Bosses : public ObjectWorld {
 protected:
  void TearDown() override {
    EventManager::instance().unregister(Events::Game::BallHitBoss, EventHandler::Of<&HitProbe::On>(&probe));
    HitProbe::seen.clear();
    ObjectWorld::TearDown();
  }
  Boss& Arena3(GameObject** part = nullptr) {
    GameObject& made = Part(Arena(3));
    if (part != nullptr) *part = &made;
    loop->Frame();  // the boss starts
    return Find<Boss>(made);
  }
  static void After(double ms) { engine::Clock::Advance(ms / 1000.0); }
};

struct SpacingCase {
  const char* name;
  std::vector<double> gaps;  // ms before each hit (the first comes at once)
  std::vector<int> hpAfter;
};
void PrintTo(const SpacingCase& c, std::ostream* out) { *out << c.name; }

class Spacing : public Bosses, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(Spacing, OneHitPerHalfSecondOfWallClock) {
  const SpacingCase& c = GetParam();
  Boss& boss = Arena3();
  for (std::size_t i = 0; i < c.gaps.size(); ++i) {
    After(c.gaps[i]);
    boss.HitByBall();
    EXPECT_EQ(boss.CurrentHp, c.hpAfter[i]) << "after hit " << i + 1;
  }
  EXPECT_EQ(Count("Game.BallHitBoss"), 3 - c.hpAfter.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, Spacing,
                         ::testing::Values(SpacingCase{"ThreeHundredApartCountOnce", {0, 300, 300}, {2, 2, 1}},
                                           SpacingCase{"JustUnderTheSpacing", {0, 499, 1}, {2, 2, 1}},
                                           // The ignored hit does not restart the wait.
                                           SpacingCase{"IgnoredHitsDoNotDelay", {0, 300, 250}, {2, 2, 1}},
                                           SpacingCase{"HalfASecondApartAllCount", {0, 500, 500}, {2, 1, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bosses, SlowMotionDoesNotStretchTheSpacing) {
  Boss& boss = Arena3();
  engine::Time::SetTimeScale(0.15f);
  boss.HitByBall();
  After(500);
  boss.HitByBall();
  EXPECT_EQ(boss.CurrentHp, 1);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(Bosses, TextsBarAndTheOrderOfTheLastHit) {
  GameObject* part = nullptr;
  Boss& boss = Arena3(&part);
  HitProbe::boss = &boss;
  EventManager::instance().register_(Events::Game::BallHitBoss, EventHandler::Of<&HitProbe::On>(&probe));
  GameObject& lane = Find<AccelerateArea>(*part).gameObject();
  const float full = boss.HpProgressFull;
  EXPECT_GT(full, 0.0f);
  EXPECT_EQ(boss.HpText->text(), "HP 3/3");
  EXPECT_FALSE(lane.activeSelf());  // hidden while the boss lives

  const std::vector<std::string> texts{"HP 2/3", "HP 1/3", "HP 0/3"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    After(600);
    boss.HitByBall();
    EXPECT_EQ(boss.HpText->text(), texts[i]);
    EXPECT_NEAR(boss.HpProgressRefs->localScale().x, full * static_cast<float>(2 - i) / 3.0f, 1e-5f);
  }
  // Beaten before the last hit is told: the sound of a hit on a boss that is flying off.
  ASSERT_EQ(HitProbe::seen.size(), 3u);
  EXPECT_EQ(HitProbe::seen[0], (std::pair<bool, std::string>{false, "HP 2/3"}));
  EXPECT_EQ(HitProbe::seen[1], (std::pair<bool, std::string>{false, "HP 1/3"}));
  EXPECT_EQ(HitProbe::seen[2], (std::pair<bool, std::string>{true, "HP 0/3"}));
  EXPECT_TRUE(lane.activeSelf());
  EXPECT_TRUE(engine::Tween::IsTweening(boss.gameObject()));

  After(600);
  boss.HitByBall();  // on a beaten boss: nothing
  EXPECT_EQ(boss.CurrentHp, 0);
  EXPECT_EQ(Count("Game.BallHitBoss"), 3);

  loop->RunFrames(45);  // 0.75 s: flown off, but for the tween's last step
  EXPECT_GT(boss.transform().position().y, kBossAt.y + Boss::FlyOffHeight - 0.05f);
  EXPECT_NE(part->FindChild("Boss"), nullptr);
  loop->RunFrames(2);
  EXPECT_EQ(part->FindChild("Boss"), nullptr);
  EXPECT_NE(part->FindChild("AccelerateArea"), nullptr);  // the lane stays
}

TEST_F(Bosses, EveryCountedHitCopiesTheHitEffect) {
  GameObject* part = nullptr;
  Boss& boss = Arena3(&part);
  engine::Transform* beside = boss.HitEffect->transform().parent();
  ASSERT_NE(beside, nullptr);
  const std::size_t children = beside->gameObject().childCount();
  boss.HitByBall();
  After(100);
  boss.HitByBall();  // ignored: no effect
  ASSERT_EQ(beside->gameObject().childCount(), children + 1);
  GameObject& copy = beside->gameObject().GetChild(children);
  EXPECT_EQ(copy.name(), boss.HitEffect->name());
  EXPECT_TRUE(copy.activeSelf());
  EXPECT_FALSE(boss.HitEffect->activeSelf());
}

TEST_F(Bosses, ABallRestingOnTheBossTakesAPointEveryHalfSecond) {
  GameObject& part = Part({Object(1, "Boss", MapShape::Rectangle, {0.0f, 0.0f}, {5.0f, 0.7f}, {{"TotalHp", 10}})});
  Boss& boss = Find<Boss>(part);
  FreeBall({0.0f, 0.5f}, {0.0f, 0.0f}, /*withGravity=*/true);
  ASSERT_TRUE(RunUntil([&] { return Count("Game.BallHitBoss") > 0; }, 60));
  loop->RunFrames(79);  // 1.32 s more of contact: hits at 0, 0.5 and 1 s
  EXPECT_EQ(Count("Game.BallHitBoss"), 3);
  EXPECT_EQ(boss.CurrentHp, 7);
  EXPECT_NEAR(ball().transform().position().y, 0.35f + 0.12f, 0.02f);  // it did rest there
}

TEST_F(Bosses, TwoCopiesOfOnePartKeepTheirOwnPoints) {
  GameObject& arena = PartTemplate(Arena(3));
  GameObject& first = Place(arena, {0.0f, 0.0f});
  GameObject& second = Place(arena, {0.0f, 20.0f});
  loop->Frame();
  Boss& a = Find<Boss>(first);
  Boss& b = Find<Boss>(second);
  // Each copy's references lead into its own copy.
  EXPECT_TRUE(a.HpText->transform().IsChildOf(first.transform()));
  EXPECT_TRUE(b.HpText->transform().IsChildOf(second.transform()));
  EXPECT_TRUE(b.HpProgressRefs->IsChildOf(second.transform()));
  EXPECT_TRUE(b.HitEffect->transform().IsChildOf(second.transform()));
  EXPECT_EQ(b.AcceLineRef, &Find<AccelerateArea>(second).gameObject());
  EXPECT_EQ(Find<BossCollision>(second).BossRef, &b);

  FreeBall({0.0f, 20.0f + kBossAt.y - 0.6f}, {0.0f, 5.0f});  // strikes the second from below
  ASSERT_TRUE(RunUntil([&] { return Count("Game.BallHitBoss") > 0; }, 60));
  EXPECT_EQ(b.CurrentHp, 2);
  EXPECT_EQ(b.HpText->text(), "HP 2/3");
  EXPECT_EQ(a.CurrentHp, 3);
  EXPECT_EQ(a.HpText->text(), "HP 3/3");
  a.HitByBall();  // at once: the first keeps a spacing of its own
  EXPECT_EQ(a.CurrentHp, 2);
  EXPECT_EQ(b.CurrentHp, 2);
}

}  // namespace
}  // namespace objectstest
