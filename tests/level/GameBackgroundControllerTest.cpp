// The background: two tiles leapfrogging upwards behind the climbing camera, and the level's
// random colour and tile picture.
#include <set>
#include <tuple>
#include <vector>

#include "LevelFixture.h"
#include "core/MessageSystemEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "level/GameBackgroundController.h"

namespace leveltest {
namespace {

using Events = MessageSystemEvents::Game;
using engine::Color;

// Fixture for the controller tests. Build only wires the objects; the controller measures, places
// and copies the tile once a frame runs, so the tests call Frames(1) before they look at positions
// or the second tile.
class BackgroundTest : public LevelTest {
 protected:
  // A background object with one tile below it; the tile is `height` pixels of one unit each,
  // scaled vertically by `scaleY`.
  void Build(int height = 10, float scaleY = 1.0f) {
    background = &engine::GameObject::Create("Background");
    tileObject = &engine::GameObject::Create("Tile", &background->transform());
    tileObject->transform().SetPosition({3.0f, -7.0f});  // the controller puts it in place
    tileObject->transform().SetLocalZ(2.0f);
    // The picture is 4 units wide, so 1.5 makes the tile 6 wide. Its height is height * scaleY,
    // the distance the two tiles must keep between their centres.
    tileObject->transform().SetLocalScale({1.5f, scaleY});
    tile = &tileObject->AddComponent<engine::SpriteRenderer>(SolidSprite(4, height, "test/first"));
    controller = &background->AddComponent<GameBackgroundController>();
    controller->BgTextureContainer = tile;
  }
  // Needs a frame to have run first: the entry for the second tile is null until the controller
  // has made its copy.
  float TileY(std::size_t i) const { return controller->BgTextureContainers[i]->transform().position().y; }

  // Plain pointers that Build fills in. They stay null in a test that has not called it.
  engine::GameObject* background = nullptr;
  engine::GameObject* tileObject = nullptr;
  engine::SpriteRenderer* tile = nullptr;
  GameBackgroundController* controller = nullptr;
};

TEST_F(BackgroundTest, StartCopiesTheTileAndStacksTheCopyAbove) {
  Build(5, 2.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(controller->BgTextureLength, 10.0f);  // 5 units of picture, scaled twice
  ASSERT_EQ(controller->BgTextureContainers[0], tileObject);
  engine::GameObject* copy = controller->BgTextureContainers[1];
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, tileObject);
  // The copy must be a sibling of the tile, not its child; under the tile it would take on the
  // tile's scale and moves as well as its own.
  EXPECT_EQ(copy->parent(), background);
  EXPECT_EQ(copy->transform().localScale(), tileObject->transform().localScale());
  ASSERT_NE(copy->GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite(), tile->sprite());

  // The {3, -7} set in Build is gone: the first tile sits at the origin and the copy exactly one
  // BgTextureLength, 10 units, above it. Depth is kept, so the copy shares the tile's z.
  EXPECT_EQ(tileObject->transform().position(), engine::Vec2(0.0f, 0.0f));
  EXPECT_EQ(copy->transform().position(), engine::Vec2(0.0f, 10.0f));
  EXPECT_FLOAT_EQ(copy->transform().z(), tileObject->transform().z());
  EXPECT_EQ(controller->CurrentUseBgTextureIndex, 0);
}

// The state expected after one frame with the camera at cameraY. The steps of a case run on one
// controller, so leapfrogs is the running total: {20.5, 20, 30, 2} means the second jump since the
// start.
struct ClimbStep {
  float cameraY;
  float firstY, secondY;
  int leapfrogs;
};

struct ClimbCase {
  const char* name;
  std::vector<ClimbStep> steps;  // one frame each
};

class Leapfrog : public BackgroundTest, public ::testing::WithParamInterface<ClimbCase> {};

// The first frame runs before the camera moves, so each case begins from tiles at 0 and 10 with no
// leapfrogs counted.
TEST_P(Leapfrog, TilesJumpAboveAsTheCameraPassesThem) {
  Build(10);
  Frames(1);
  for (const ClimbStep& s : GetParam().steps) {
    SetCameraY(s.cameraY);
    Frames(1);
    EXPECT_FLOAT_EQ(TileY(0), s.firstY) << "camera at " << s.cameraY;
    EXPECT_FLOAT_EQ(TileY(1), s.secondY) << "camera at " << s.cameraY;
    EXPECT_EQ(controller->CurrentUseBgTextureIndex, s.leapfrogs) << "camera at " << s.cameraY;
  }
}

// The lower tile jumps two heights once the camera is strictly above the upper tile's centre: at
// 10 nothing moves, at 10.5 the tile at 0 goes to 20. With the camera at 45 the check repeats
// within the frame, passing 10, 20, 30 and 40, so four jumps leave the tiles at 40 and 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, Leapfrog,
    ::testing::Values(
        // Tiles 10 high at 0 and 10: past 10 the first goes to 20, past 20 the second to 30.
        ClimbCase{
            "PastTenThenTwenty",
            {{5, 0, 10, 0}, {10, 0, 10, 0}, {10.5f, 20, 10, 1}, {19, 20, 10, 1}, {20.5f, 20, 30, 2}, {31, 40, 30, 3}}},
        ClimbCase{"NeverDownwards", {{12, 20, 10, 1}, {0, 20, 10, 1}, {-30, 20, 10, 1}, {15, 20, 10, 1}}},
        // A camera far above at once (a level starting high) is caught up in the same frame.
        ClimbCase{"CatchesUpAJump", {{45, 40, 50, 4}, {46, 40, 50, 4}}}),
    [](const auto& param) { return std::string(param.param.name); });

// At 25 the camera has passed 10 and 20, which puts the tiles at 20 and 30. Several frames at 0
// then show that nothing pulls them back down, even over time.
TEST_F(BackgroundTest, TheCameraGlidingBackLeavesTheTilesAboveIt) {
  Build(10);
  Frames(1);
  SetCameraY(25.0f);
  Frames(1);
  SetCameraY(0.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(TileY(0), 20.0f);
  EXPECT_FLOAT_EQ(TileY(1), 30.0f);
}

// Adds four colours and five pictures to choose from. The tile starts with "test/first", which is
// not among the five, so a picture that was never picked can be told from one that was.
class RandomBackground : public BackgroundTest {
 protected:
  void SetUp() override {
    BackgroundTest::SetUp();
    Build(10);
    controller->BgColors = {{0.1f, 0.2f, 0.3f, 1}, {0.9f, 0.1f, 0.1f, 1}, {0.2f, 0.8f, 0.2f, 1}, {0.5f, 0.5f, 0.9f, 1}};
    for (int i = 0; i < 5; ++i) controller->BgTextures.push_back(SolidSprite(4, 10, "test/tile" + std::to_string(i)));
    Frames(1);
  }
  // What "Game.RandomGameBg" picks after seeding.
  std::tuple<std::size_t, std::size_t> PickWithSeed(std::uint32_t seed) {
    // Seeding right before the event makes the pick depend on the seed alone. The result is read
    // straight after Publish, with no frame between, so the handler must do its work during the
    // call.
    engine::Random::Default().Seed(seed);
    Publish(Events::RandomGameBg);
    return {IndexOf(controller->BgColors, camera->backgroundColor()), IndexOf(controller->BgTextures, tile->sprite())};
  }
  // Gives list.size() for a value not in the list, so callers must check the index against the
  // size before trusting it as a pick.
  template <class T>
  static std::size_t IndexOf(const std::vector<T>& list, const T& value) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), value) - list.begin());
  }
};

TEST_F(RandomBackground, TheSameSeedPicksTheSame) {
  std::set<std::tuple<std::size_t, std::size_t>> seen;
  // Each seed is used twice and must give the same pair. The set then needs at least three
  // different pairs from the eight seeds, which a constant pick would fail.
  for (std::uint32_t seed : {1u, 2u, 3u, 42u, 1000u, 65537u, 7u, 99u}) {
    const auto first = PickWithSeed(seed);
    ASSERT_LT(std::get<0>(first), controller->BgColors.size());
    ASSERT_LT(std::get<1>(first), controller->BgTextures.size());
    EXPECT_EQ(PickWithSeed(seed), first) << "seed " << seed;
    seen.insert(first);
  }
  // The pick comes from the seeded stream, not a fixed entry.
  EXPECT_GT(seen.size(), 2u);
}

TEST_F(RandomBackground, ColourThenPictureFromTheGamesRandomStream) {
  // A second generator with the same seed replays the draws the controller should make. The bounds
  // 4 and 5 are the sizes of the lists from SetUp, and the order matters: drawing the picture
  // first, or drawing anything in between, would shift the stream and change both results.
  engine::Random reference(2024);
  const auto colour = static_cast<std::size_t>(reference.Range(0, 4));
  const auto picture = static_cast<std::size_t>(reference.Range(0, 5));
  EXPECT_EQ(PickWithSeed(2024), std::make_tuple(colour, picture));
}

TEST_F(RandomBackground, OnlyTheFirstTileChangesItsPicture) {
  // Kept by value, so later changes to a renderer cannot alter it. Both tiles start with this
  // picture, which is why it also serves to show that the first tile changed.
  const engine::Sprite before = controller->BgTextureContainers[1]->GetComponent<engine::SpriteRenderer>()->sprite();
  for (std::uint32_t seed = 1; seed < 6; ++seed) PickWithSeed(seed);
  EXPECT_EQ(controller->BgTextureContainers[1]->GetComponent<engine::SpriteRenderer>()->sprite(), before);
  EXPECT_NE(tile->sprite(), before);
}

TEST_F(RandomBackground, OneColourAndOnePictureAlwaysPickThose) {
  const Color only{0.3f, 0.6f, 0.9f, 1.0f};
  const engine::Sprite picture = SolidSprite(4, 10, "test/only");
  // The lists are replaced after the controller has started, so this also requires them to be read
  // when the event arrives rather than remembered from the start.
  controller->BgColors = {only};
  controller->BgTextures = {picture};
  for (std::uint32_t seed : {0u, 5u, 77u}) {
    engine::Random::Default().Seed(seed);
    Publish(Events::RandomGameBg);
    EXPECT_EQ(camera->backgroundColor(), only);
    EXPECT_EQ(tile->sprite(), picture);
  }
}

TEST_F(RandomBackground, EmptyListsChangeNothingAndSaySo) {
  const Color colour = camera->backgroundColor();
  const engine::Sprite picture = tile->sprite();
  controller->BgColors.clear();
  controller->BgTextures.clear();
  // Takes the complaints gathered so far, so that the two counted below come from this event
  // alone, the colour's first and the picture's second.
  Complaints();
  Publish(Events::RandomGameBg);
  EXPECT_EQ(camera->backgroundColor(), colour);
  EXPECT_EQ(tile->sprite(), picture);
  const auto said = Complaints();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("BgColors is empty"), std::string::npos) << said[0];
  EXPECT_NE(said[1].find("no BgTextures"), std::string::npos) << said[1];
}

// One wiring mistake and a fragment of the complaint it must cause. In wiring 1 the renderer sits
// on the controller's own object, so copying the tile would copy the controller too.
struct MiswiredCase {
  const char* name;
  int wiring;  // 0: no tile, 1: the tile holds the controller, 2: a tile without a picture
  const char* says;
};

class Miswired : public LevelTest, public ::testing::WithParamInterface<MiswiredCase> {};

TEST_P(Miswired, SaysWhatIsWrongAndStandsStill) {
  const int wiring = GetParam().wiring;
  engine::GameObject& background = engine::GameObject::Create("Background");
  engine::GameObject& tileObject =
      wiring == 1 ? background : engine::GameObject::Create("Tile", &background.transform());
  auto& renderer = tileObject.AddComponent<engine::SpriteRenderer>();
  if (wiring != 2) renderer.SetSprite(SolidSprite(4, 10));
  auto& controller = background.AddComponent<GameBackgroundController>();
  if (wiring != 0) controller.BgTextureContainer = &renderer;
  const std::size_t children = background.childCount();
  // Counted besides the children because a copy of the background itself, as in wiring 1, could
  // land next to it and leave childCount unchanged.
  const std::size_t objects = engine::GameObject::FindGameObjectsWithTag("Untagged").size();
  Complaints();
  Frames(1);
  EXPECT_TRUE(Complained({"'Background'", GetParam().says}));
  // High enough that a properly wired pair of 10-unit tiles would have jumped four times, so an
  // index still at 0 shows the controller is idle.
  SetCameraY(50.0f);
  Frames(3);
  EXPECT_EQ(controller.CurrentUseBgTextureIndex, 0);
  EXPECT_EQ(controller.BgTextureContainers[1], nullptr);
  // Nothing was copied, below the background or beside it.
  EXPECT_EQ(background.childCount(), children);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Untagged").size(), objects);
}

INSTANTIATE_TEST_SUITE_P(Cases, Miswired,
                         ::testing::Values(MiswiredCase{"NoTile", 0, "no BgTextureContainer"},
                                           MiswiredCase{"TileHoldsTheController", 1, "holds this component"},
                                           MiswiredCase{"TileWithoutPicture", 2, "no picture"}),
                         [](const auto& param) { return std::string(param.param.name); });

// A window made wide after the level began: the view is wider than the tiles, which grow
// alike until they cover it, the next one still right above the first.
TEST_F(BackgroundTest, TilesGrowToCoverAViewWiderThanThem) {
  Build(5, 1.5f);  // 6 units wide, 7.5 high
  Frames(1);
  const float view = engine::Camera::main()->ViewRect().size().x;
  ASSERT_LT(view, 6.0f) << "the fixture's view is narrower than the tile";
  EXPECT_EQ(tileObject->transform().localScale(), engine::Vec2(1.5f, 1.5f));
  // Doubling the orthographic size doubles the view's width too, as the aspect ratio stays the
  // same. The two asserts on the width make sure the view really goes from narrower than the
  // 6-unit tile to wider.
  engine::Camera::main()->SetOrthographicSize(engine::Camera::main()->orthographicSize() * 2.0f);
  Frames(1);
  const float wide = engine::Camera::main()->ViewRect().size().x;
  ASSERT_GT(wide, 6.0f);
  for (engine::GameObject* t : controller->BgTextureContainers) {
    EXPECT_NEAR(t->transform().localScale().x * 4.0f, wide, 1e-3f) << "as wide as the view";
    EXPECT_FLOAT_EQ(t->transform().localScale().x, t->transform().localScale().y) << "not stretched";
  }
  // The scale becomes wide / 4 on both axes, so the 5-unit picture is 5 * wide / 4 high: a view 8
  // wide would give scale 2 and length 10. The spacing must follow the new length, or the grown
  // tiles would overlap.
  EXPECT_NEAR(controller->BgTextureLength, 5.0f * wide / 4.0f, 1e-3f);
  EXPECT_NEAR(TileY(1) - TileY(0), controller->BgTextureLength, 1e-3f);
}

TEST_F(BackgroundTest, LeavesTheBusWhenDestroyed) {
  Build(10);
  Frames(1);
  // Exactly one handler also shows that copying the tile did not subscribe a second time. After
  // Destroy the count must drop at once, without a frame, since a handler left behind would be
  // called on a controller that is gone.
  EXPECT_EQ(EventManager::instance().HandlerCount(Events::RandomGameBg.str()), 1u);
  engine::Destroy(*background);
  EXPECT_EQ(EventManager::instance().HandlerCount(Events::RandomGameBg.str()), 0u);
}

}  // namespace
}  // namespace leveltest
