// What a boss shows: its look picked by the part, the blink and wince of a hit, the cracks
// by thirds, the break that hides it and leaves a burst of its pieces where it stood, and a
// body that stands out from every background colour the game can draw (read from the
// background catalogue, so the check follows any change of the colours).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ObjectWorld.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "gameplay/Boss.h"
#include "gameplay/BossReaction.h"
#include "gameplay/SlicedSprite.h"
#include "gameplay/TextKeepOut.h"
#include "level/BackgroundArt.h"
#include "level/map/builders/MapObjectLooks.h"

namespace objectstest {
namespace {

constexpr Vec2 kBossAt{0.0f, 2.0f};

std::vector<MapPartObject> Arena(int hp, const std::string& look) {
  return {Object(1, "Boss", MapShape::Rectangle, kBossAt, {5.0f, 0.8f},
                 {{"TotalHp", hp}, {"AcceLineRef", MapObjectRef{2}}, {"Look", look}}),
          Object(2, "AccelerateArea", MapShape::Rectangle, kBossAt, {5.0f, 1.0f})};
}

class BossShows : public ObjectWorld {
 protected:
  Boss& Arena(int hp, const std::string& look, GameObject** part = nullptr) {
    GameObject& made = Part(objectstest::Arena(hp, look));
    if (part != nullptr) *part = &made;
    loop->Frame();  // the boss starts
    return Find<Boss>(made);
  }
  static void After(double ms) { engine::Clock::Advance(ms / 1000.0); }
};

TEST_F(BossShows, EachLookBuildsItsOwnPictures) {
  ASSERT_GE(looks.boss.styles.size(), 6u);
  std::set<const engine::Image*> faces, bodies;
  for (const MapObjectLooks::BossStyle& style : looks.boss.styles) {
    SCOPED_TRACE(style.name);
    Boss& boss = Arena(3, style.name);
    ASSERT_NE(boss.Reaction, nullptr);
    const BossReaction& reaction = *boss.Reaction;
    ASSERT_NE(reaction.Face, nullptr);
    ASSERT_TRUE(reaction.FaceSprite);
    ASSERT_TRUE(reaction.WinceSprite);
    EXPECT_EQ(reaction.FaceSprite.image(), engine::Sprite::Load(style.face.sprite, style.face.pixelsPerUnit).image());
    faces.insert(reaction.FaceSprite.image().get());
    const SlicedSprite* body = reaction.Drawn->GetComponentInChildren<SlicedSprite>();
    ASSERT_NE(body, nullptr);
    bodies.insert(body->cap().image().get());
    EXPECT_EQ(reaction.Flash->color().a, 0.0f);  // clear until the first hit
  }
  EXPECT_EQ(faces.size(), looks.boss.styles.size());
  EXPECT_EQ(bodies.size(), looks.boss.styles.size());
}

TEST_F(BossShows, AHitBlinksKnocksAndWincesForAMoment) {
  Boss& boss = Arena(6, "Frost");
  BossReaction& reaction = *boss.Reaction;
  boss.HitByBall();
  EXPECT_NEAR(reaction.Flash->color().a, reaction.FlashAlpha, 1e-6f);
  EXPECT_EQ(reaction.Face->sprite().image(), reaction.WinceSprite.image());
  loop->RunFrames(3);  // 0.05 s: fading, still wincing, knocked up
  EXPECT_GT(reaction.Drawn->transform().localPosition().y, 0.0f);
  EXPECT_LE(reaction.Drawn->transform().localPosition().y, reaction.KnockHeight);
  EXPECT_GT(reaction.Flash->color().a, 0.0f);
  EXPECT_LT(reaction.Flash->color().a, reaction.FlashAlpha);
  EXPECT_EQ(reaction.Face->sprite().image(), reaction.WinceSprite.image());
  loop->RunFrames(30);  // 0.55 s in all
  EXPECT_EQ(reaction.Flash->color().a, 0.0f);
  EXPECT_EQ(reaction.Face->sprite().image(), reaction.FaceSprite.image());
  EXPECT_EQ(reaction.Drawn->transform().localPosition(), (Vec2{0.0f, 0.0f}));  // back in place
}

struct CrackCase {
  int hp;
  // After each counted hit: the first crack shown, the second shown.
  std::vector<std::pair<bool, bool>> after;
};
void PrintTo(const CrackCase& c, std::ostream* out) { *out << c.hp << " HP"; }

class Cracks : public BossShows, public ::testing::WithParamInterface<CrackCase> {};

TEST_P(Cracks, OpenAtTwoThirdsAndOneThirdOfThePoints) {
  const CrackCase& c = GetParam();
  Boss& boss = Arena(c.hp, "Brick");
  const BossReaction& reaction = *boss.Reaction;
  EXPECT_FALSE(reaction.FirstCrack->activeSelf());
  EXPECT_FALSE(reaction.SecondCrack->activeSelf());
  for (std::size_t i = 0; i + 1 < c.after.size(); ++i) {  // the last hit breaks it
    boss.HitByBall();
    After(600);
    EXPECT_EQ(reaction.FirstCrack->activeSelf(), c.after[i].first) << "after hit " << i + 1;
    EXPECT_EQ(reaction.SecondCrack->activeSelf(), c.after[i].second) << "after hit " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cracks,
    ::testing::Values(CrackCase{3, {{true, false}, {true, true}, {true, true}}},
                      CrackCase{5, {{false, false}, {true, false}, {true, false}, {true, true}, {true, true}}},
                      CrackCase{9,
                                {{false, false},
                                 {false, false},
                                 {true, false},
                                 {true, false},
                                 {true, false},
                                 {true, true},
                                 {true, true},
                                 {true, true},
                                 {true, true}}}),
    [](const auto& param) { return std::to_string(param.param.hp) + "Hp"; });

TEST_F(BossShows, TheBreakHidesTheBossAndLeavesItsPiecesWhereItStood) {
  GameObject* part = nullptr;
  Boss& boss = Arena(2, "King", &part);
  const BossReaction& reaction = *boss.Reaction;
  boss.HitByBall();
  After(600);
  EXPECT_EQ(part->FindChild("Burst"), nullptr);
  EXPECT_EQ(Count("Sound.PlayBossBreakSound"), 0);
  boss.HitByBall();
  ASSERT_TRUE(boss.DidBossFail);
  EXPECT_EQ(Count("Sound.PlayBossBreakSound"), 1);
  EXPECT_FALSE(reaction.Drawn->activeSelf());
  // Bar, texts and the last hit's "-1" and all: nothing of it is drawn while it flies up.
  EXPECT_TRUE(boss.gameObject().GetComponentsInChildren<engine::Renderable>().empty());
  EXPECT_FALSE(reaction.Burst->activeSelf());  // the template stays with the boss
  GameObject* burst = part->FindChild("Burst");
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_EQ(burst->transform().position(), kBossAt);
  loop->RunFrames(50);  // the boss has flown off and gone; its burst is still playing
  EXPECT_EQ(part->FindChild("Boss"), nullptr);
  EXPECT_NE(part->FindChild("Burst"), nullptr);
  EXPECT_TRUE(RunUntil([&] { return part->FindChild("Burst") == nullptr; }, 180)) << "the burst cleans up after itself";
}

TEST_F(BossShows, AnUnknownLookIsDrawnAsTheFirst) {
  Boss& boss = Arena(3, "Dragon");
  EXPECT_EQ(boss.Reaction->FaceSprite.image(),
            engine::Sprite::Load(looks.boss.styles.front().face.sprite, looks.boss.styles.front().face.pixelsPerUnit)
                .image());
}

// ---- contrast ------------------------------------------------------------------------------

double Channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(engine::Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }

// The contrast ratio of the web's accessibility guidelines: 1 (the same) to 21.
double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color PixelAt(const engine::Image& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f,
          image.rgba[at + 3] / 255.0f};
}

// The colour most of a picture's opaque pixels in the middle column have.
engine::Color BodyColour(const engine::Image& image) {
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < image.height; ++y) {
    if (image.AlphaAt(image.width / 2, y) < 255) continue;
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + image.width / 2) * 4;
    ++counts[(image.rgba[at] << 16) | (image.rgba[at + 1] << 8) | image.rgba[at + 2]];
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  if (most == counts.end()) return {0.0f, 0.0f, 0.0f, 0.0f};
  const std::uint32_t rgb = most->first;
  return {static_cast<float>(rgb >> 16) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// A body's own colour is the most of its middle column; its outline the column's top.
// 2.0 is where a light body on the pink background still read as part of it (1.3 did not).
TEST(BossLooks, ContrastWithEveryBackground) {
  const BackgroundArt art = BackgroundArt::Load();
  ASSERT_TRUE(art.problems.empty()) << testing::PrintToString(art.problems);
  ASSERT_FALSE(art.colors.empty());
  for (const MapObjectLooks::BossStyle& style : MapObjectLooks{}.boss.styles) {
    SCOPED_TRACE(style.name);
    const auto middle = engine::Resources::LoadImage(style.body.middle.sprite);
    ASSERT_NE(middle, nullptr);
    const engine::Color body = BodyColour(*middle);
    const engine::Color outline = PixelAt(*middle, middle->width / 2, 1);
    EXPECT_GE(Contrast(body, outline), 4.5) << "the outline must show on the body";
    for (const engine::Color& background : art.colors) {
      EXPECT_GE(Contrast(body, background), 2.0)
          << "on " << background.r << ", " << background.g << ", " << background.b;
    }
    // The pieces of its burst are the body's colour.
    EXPECT_NEAR(style.pieces.r, body.r, 0.01f);
    EXPECT_NEAR(style.pieces.g, body.g, 0.01f);
    EXPECT_NEAR(style.pieces.b, body.b, 0.01f);
  }
}

// ---- floating texts ------------------------------------------------------------------------

struct KeepOutCase {
  const char* name;
  Vec2 at;
  Vec2 expected;
};
void PrintTo(const KeepOutCase& c, std::ostream* out) { *out << c.name; }

class KeepOut : public ObjectWorld, public ::testing::WithParamInterface<KeepOutCase> {};

// Two stretches, 2 wide and 0.5 high, centred at (0, 2) and (0, 1.2); a text 0.2 high and 0.4
// wide that rises 0.5, 0.1 of margin. Put under a stretch, it starts 0.1 + 0.5 + 0.1 below
// the stretch's underside: under the lower one, at 1.2 - 0.25 - 0.7 = 0.25.
TEST_P(KeepOut, ATextThatWouldRiseIntoAStretchIsPutUnderIt) {
  for (const float y : {2.0f, 1.2f}) {
    GameObject& object = GameObject::Create("Boss");
    object.transform().SetPosition({0.0f, y});
    object.AddComponent<TextKeepOut>().Size = {2.0f, 0.5f};
  }
  loop->Frame();
  const KeepOutCase& c = GetParam();
  const Vec2 placed = TextKeepOut::PlaceBelow(c.at, {0.2f, 0.1f}, 0.5f, 0.1f);
  EXPECT_NEAR(placed.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(placed.y, c.expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepOut,
                         ::testing::Values(KeepOutCase{"FarAbove", {0.0f, 3.0f}, {0.0f, 3.0f}},
                                           KeepOutCase{"BesideThem", {1.3f, 1.6f}, {1.3f, 1.6f}},
                                           // Under the upper one it would rise into the lower.
                                           KeepOutCase{"RisingIntoTheUpper", {0.0f, 1.6f}, {0.0f, 0.25f}},
                                           KeepOutCase{"OnTheLower", {0.5f, 1.0f}, {0.5f, 0.25f}},
                                           KeepOutCase{"ItsTopJustUnderTheLower", {0.0f, 0.24f}, {0.0f, 0.24f}}),
                         [](const auto& param) { return std::string(param.param.name); });

class KeepOutSwitched : public ObjectWorld {};

TEST_F(KeepOutSwitched, ADisabledStretchKeepsNoTextOff) {
  GameObject& object = GameObject::Create("Boss");
  object.AddComponent<TextKeepOut>().Size = {2.0f, 0.5f};
  loop->Frame();
  EXPECT_NE(TextKeepOut::PlaceBelow({0.0f, 0.0f}, {0.2f, 0.1f}, 0.5f, 0.1f).y, 0.0f);
  object.SetActive(false);
  EXPECT_EQ(TextKeepOut::PlaceBelow({0.0f, 0.0f}, {0.2f, 0.1f}, 0.5f, 0.1f).y, 0.0f);
}

}  // namespace
}  // namespace objectstest
