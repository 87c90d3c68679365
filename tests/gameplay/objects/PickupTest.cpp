// Coins, slow-downs and keys: when a pickup is collected (level with the ball wherever it is
// sideways, or within its range), that it counts at once and once, its flight to the ball and
// the frame it vanishes in; keys on contact. A coin is told from a hook: smaller than the
// smallest, and turning now and then, which nothing else round does.
#include "ObjectWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/CollectableObj.h"

namespace objectstest {
namespace {

using Props = std::map<std::string, MapPartValue, std::less<>>;

// The id is always 1, so a part with a second object must give that one another id. The kind is
// the class name and also the name under which the tests look up the child.
MapPartObject Pickup(const char* kind, Vec2 at, Props settings = {}) {
  return WithDefaults(Object(1, kind, MapShape::Point, at, {}, std::move(settings)));
}

class Pickups : public ObjectWorld {
 protected:
  float BallY() { return ball().transform().position().y; }
};

// The coin is 5 units away sideways and has no Type given, so the test also depends on the
// catalog's default being collection by height.
TEST_F(Pickups, ALevelCoinFarToTheSideIsCollectedTheFrameTheBallReachesItsHeight) {
  constexpr float kCoinY = 1.0f;
  GameObject& part = Part({Pickup("Coin", {2.5f, kCoinY})});
  FreeBall({-2.5f, 0.0f}, {0.0f, 3.0f});
  float previousY = BallY();
  // Ends with the frame that collects the coin. At 3 units a second the ball needs about 20 frames
  // to reach height 1, so 60 leave ample room.
  for (int frame = 0; frame < 60 && Count("Game.CollectCoinInLevel") == 0; ++frame) {
    // Kept from before the frame, so that the two heights enclose the moment of collection: below
    // the coin before it, level or above after it. A coin taken a frame early or late fails one of
    // the two checks.
    previousY = BallY();
    EXPECT_FALSE(Find<CollectableObj>(part).IsFollowing);
    loop->Frame();
  }
  ASSERT_EQ(Count("Game.CollectCoinInLevel"), 1);
  EXPECT_LT(previousY, kCoinY);
  EXPECT_GE(BallY(), kCoinY);
  EXPECT_TRUE(Find<CollectableObj>(part).IsFollowing);
  loop->RunFrames(10);
  EXPECT_EQ(Count("Game.CollectCoinInLevel"), 1);  // counted once, at the start of its flight
}

// A coin with its settings and its place relative to a resting ball; Props left empty means the
// catalog's defaults.
struct ReachCase {
  const char* name;
  Props settings;
  Vec2 at;  // the ball rests at the origin
  bool collected;
};
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class Reach : public Pickups, public ::testing::WithParamInterface<ReachCase> {};

// A single frame has to decide it. The ball rests without gravity, so distances on the very edge
// stay as given.
TEST_P(Reach, CollectsWhenTheBallIsInReach) {
  const ReachCase& c = GetParam();
  GameObject& part = Part({Pickup("Coin", c.at, c.settings)});
  FreeBall({0.0f, 0.0f}, {0.0f, 0.0f});
  loop->Frame();
  EXPECT_EQ(Count("Game.CollectCoinInLevel"), c.collected ? 1 : 0);
  EXPECT_EQ(Find<CollectableObj>(part).IsFollowing, c.collected);
}

// By height, the ball at 0 collects what lies at 0 or lower, however far to the side, but not a
// coin at 0.01. By range, (0.3, 0.4) is 0.5 away and is taken, a distance of exactly 1 still
// counts, 1.01 does not, and a coin 2 below is refused although the height rule would take it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reach,
    ::testing::Values(
        ReachCase{"LevelWithTheBall", {}, {2.0f, 0.0f}, true}, ReachCase{"AboveTheBall", {}, {0.0f, 0.01f}, false},
        ReachCase{"BelowTheBallFarAway", {}, {-2.0f, -3.0f}, true},
        ReachCase{"InRange", {{"Type", std::string("Range")}, {"Range", 1.0f}}, {0.3f, 0.4f}, true},
        ReachCase{"AtTheRange", {{"Type", std::string("Range")}, {"Range", 1.0f}}, {0.0f, 1.0f}, true},
        ReachCase{"JustOutOfRange", {{"Type", std::string("Range")}, {"Range", 1.0f}}, {0.0f, 1.01f}, false},
        ReachCase{"RangeIgnoresHeight", {{"Type", std::string("Range")}, {"Range", 1.0f}}, {0.0f, -2.0f}, false}),
    [](const auto& param) { return std::string(param.param.name); });

struct FlightCase {
  const char* name;
  float speed;
  bool goneInTheNextFrame;
};
void PrintTo(const FlightCase& c, std::ostream* out) { *out << c.name; }

class Flight : public Pickups, public ::testing::WithParamInterface<FlightCase> {};

// The first frame only collects; the flight starts with the second. The coin vanishes in that
// frame if its step reaches the ball, without waiting for a later one.
TEST_P(Flight, ACoinAStepAwayVanishesInTheNextFrame) {
  const FlightCase& c = GetParam();
  // Lies between the two steps tested: 5 / 60 = 0.083 covers it and 1 / 60 = 0.017 does not.
  constexpr float kGap = 0.05f;
  GameObject& part = Part({Pickup("Coin", {kGap, 0.0f}, {{"Type", std::string("Range")}, {"MoveSpeed", c.speed}})});
  FreeBall({0.0f, 0.0f}, {0.0f, 0.0f});
  loop->Frame();  // collected
  ASSERT_EQ(Count("Game.CollectCoinInLevel"), 1);
  ASSERT_NE(part.FindChild("Coin"), nullptr);
  loop->Frame();  // a step of speed / 60
  // Looked up anew, because the coin may have been destroyed in this frame; null is the expected
  // result of the fast case.
  GameObject* coin = part.FindChild("Coin");
  EXPECT_EQ(coin == nullptr, c.goneInTheNextFrame);
  if (coin != nullptr) {
    EXPECT_NEAR(coin->transform().position().x, kGap - c.speed / 60.0f, 1e-5f);
    // The scale follows the distance from before this frame's step, 0.05, and not the 0.033 that
    // remain after it.
    EXPECT_NEAR(coin->transform().localScale().x, kGap, 1e-5f);  // shrunk by the distance left
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Flight,
                         ::testing::Values(FlightCase{"FastStepCoversTheGap", 5.0f, true},
                                           FlightCase{"SlowStepFallsShort", 1.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The ball keeps rising at 2 units a second while the coin flies, so the coin has to reach a
// target that does not stay where it was collected.
TEST_F(Pickups, AFollowingCoinFliesToAMovingBallAndVanishes) {
  GameObject& part = Part({Pickup("Coin", {1.0f, 0.0f})});
  FreeBall({0.0f, 0.0f}, {0.0f, 2.0f});
  loop->Frame();
  ASSERT_TRUE(Find<CollectableObj>(part).IsFollowing);
  ASSERT_TRUE(RunUntil([&] { return part.FindChild("Coin") == nullptr; }, 60));
  EXPECT_EQ(Count("Game.CollectCoinInLevel"), 1);
}

// The kind serves as class name, child name and test name in one.
struct KindCase {
  const char* kind;
  const char* event;
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.kind; }

class Kinds : public Pickups, public ::testing::WithParamInterface<KindCase> {};

// The pickup lies 0.5 below the ball, so the height rule collects it in the first frame.
TEST_P(Kinds, CollectingTellsItsEventAndHidesItsGlow) {
  GameObject& part = Part({Pickup(GetParam().kind, {0.0f, -0.5f})});
  GameObject* glow = part.FindChild(std::string(GetParam().kind) + "/Glow");
  ASSERT_NE(glow, nullptr);
  // Makes sure the glow was on before, so that finding it off afterwards means something.
  EXPECT_TRUE(glow->activeSelf());
  FreeBall({0.0f, 0.0f}, {0.0f, 0.0f});
  loop->Frame();
  EXPECT_EQ(Count(GetParam().event), 1);
  EXPECT_FALSE(glow->activeSelf());
  // Together with the check of its own event, this shows that the other kind's event was not told.
  EXPECT_EQ(Count("Game.CollectCoinInLevel") + Count("Game.CollectSlowDown"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Kinds,
                         ::testing::Values(KindCase{"Coin", "Game.CollectCoinInLevel"},
                                           KindCase{"SlowDown", "Game.CollectSlowDown"}),
                         [](const auto& param) { return std::string(param.param.kind); });

TEST_F(Pickups, ACoinIsSmallerThanTheSmallestHookAndTurnsNowAndThenASlowDownStaysStill) {
  GameObject& part =
      Part({Pickup("Coin", {-1.0f, 3.0f}), WithDefaults(Object(2, "SlowDown", MapShape::Point, {1.0f, 3.0f}))});
  // The ball has no gravity and rests 6 units below the pickups, so the height rule cannot take
  // them during the five seconds watched.
  FreeBall({0.0f, -3.0f}, {0.0f, 0.0f});  // below them: neither is collected
  const Node& hook = MakeNode({0.0f, 6.0f}, NodeType::Common, 1);
  const GameObject* coin = part.FindChild("Coin/Display");
  const GameObject* slowDown = part.FindChild("SlowDown/Display");
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(slowDown, nullptr);
  const auto* coinPicture = coin->GetComponentInChildren<engine::SpriteRenderer>();
  const auto* hookPicture = hook.gameObject().FindChild("Display/Style-1")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(coinPicture, nullptr);
  EXPECT_LT(coinPicture->worldSize().x, hookPicture->worldSize().x);

  const Vec2 slowDownScale = slowDown->transform().localScale();
  // The coin's turn appears only as a change of its horizontal scale, so 1 is the full width to
  // start from.
  float narrowest = 1.0f;
  int turns = 0;
  bool wasNarrow = false;
  for (int frame = 0; frame < 300; ++frame) {  // five seconds
    loop->Frame();
    const Vec2 scale = coin->transform().localScale();
    EXPECT_FLOAT_EQ(scale.y, 1.0f) << "it turns about its upright axis";
    narrowest = std::min(narrowest, scale.x);
    const bool narrow = scale.x < 0.5f;
    // Counts the moment the width drops below one half, not each narrow frame; a turn that stays
    // narrow for several frames counts once.
    turns += narrow && !wasNarrow ? 1 : 0;
    wasNarrow = narrow;
    EXPECT_EQ(slowDown->transform().localScale(), slowDownScale) << "frame " << frame;
  }
  EXPECT_LT(narrowest, 0.2f) << "edge on, a sliver";
  // Five seconds hold 5 / 2.4 = 2.08 turns, so two are complete and the third has barely begun.
  // Changing the number of frames or the pace changes this count.
  EXPECT_EQ(turns, 2) << "a turn every 2.4 s";
  EXPECT_EQ(Count("Game.CollectCoinInLevel"), 0);
}

TEST_F(Pickups, AKeyIsCollectedOnContactAndGone) {
  GameObject& part = Part({Object(1, "Key", MapShape::Point, {0.0f, 1.0f})});
  FreeBall({0.0f, 0.0f}, {0.0f, 4.0f});
  ASSERT_TRUE(RunUntil([&] { return Count("Ball.OnCollectKey") > 0; }, 60));
  // One more frame is run before the key is looked for, so its removal need not happen at the
  // moment of contact.
  loop->Frame();
  EXPECT_EQ(part.FindChild("Key"), nullptr);
  // The ball may fly on for half a second without the key being counted again.
  loop->RunFrames(30);
  EXPECT_EQ(Count("Ball.OnCollectKey"), 1);
}

// The stone has a body and a collider like the ball, so it can touch the key; only the missing
// Ball component sets it apart.
TEST_F(Pickups, AKeyIgnoresWhatIsNotTheBall) {
  GameObject& part = Part({Object(1, "Key", MapShape::Point, {0.0f, 1.0f})});
  GameObject& stone = GameObject::Create("Stone");
  stone.transform().SetPosition({0.0f, 0.0f});
  auto& body = stone.AddComponent<engine::Rigidbody2D>();
  stone.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
  body.SetGravityScale(0.0f);
  body.SetVelocity({0.0f, 4.0f});
  // At 4 units a second, 40 frames carry the stone to about 2.7, well past the key at 1, so it has
  // gone through the key's place.
  loop->RunFrames(40);
  EXPECT_EQ(Count("Ball.OnCollectKey"), 0);
  EXPECT_NE(part.FindChild("Key"), nullptr);
}

}  // namespace
}  // namespace objectstest
