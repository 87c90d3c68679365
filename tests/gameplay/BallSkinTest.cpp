// Wearing a skin: the sprite, the outline shape, the joint anchor, the trail colour and a
// scale always taken from the ball's size before its first skin.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <random>

#include "BallWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"

namespace gameplaytest {
namespace {

using engine::Vec2;
using Events = MessageSystemEvents;

// Gives each test a temporary resource root with two disc pictures of different widths, so that
// scaling by picture size can be told from a fixed scale.
class BallSkinTest : public BallWorld {
 protected:
  void SetUp() override {
    BallWorld::SetUp();
    // The random suffix keeps test processes running at the same time from writing to or deleting
    // each other's folder.
    dir = std::filesystem::temp_directory_path() / ("hookline-skins-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "Res" / "BallSkin");
    WriteDisc("Small", 64);
    WriteDisc("Large", 200);
    engine::Resources::AddRoot(dir);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the root is dropped before its folder is deleted, and the base
    // fixture goes last.
    engine::Resources::ResetRoots();
    std::filesystem::remove_all(dir);
    BallWorld::TearDown();
  }
  // An opaque disc on a transparent square.
  void WriteDisc(const std::string& name, int size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const float r = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Measures from the pixel's centre so the disc is symmetric: at size 64 the first and last
        // columns lie at -31.5 and +31.5.
        const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
        const bool inside = dx * dx + dy * dy <= r * r;
        // Pitch is the row length in bytes and may include padding, so it is divided by the 4
        // bytes of a pixel to step whole rows.
        pixels[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, 250, 80, 80, inside ? 255 : 0);
      }
    }
    ASSERT_EQ(IMG_SavePNG(surface, (dir / "Res" / "BallSkin" / (name + ".png")).string().c_str()), 0);
    SDL_FreeSurface(surface);
  }
  static BallSkin Skin(const std::string& name, float scale) {
    BallSkin skin;
    skin.ID = name;
    skin.Name = name;
    skin.scale = scale;
    skin.TrailColor = {0.2f, 0.9f, 0.4f, 1.0f};
    skin.JointAnchor = {0.0f, 0.25f};
    return skin;
  }
  // The event carries the address of the caller's skin as a const BallSkin pointer, so the skin
  // must be alive while it is published.
  void Wear(const BallSkin& skin) {
    const BallSkin* record = &skin;
    Publish(Events::Ball::InitSkin, record);
  }

  std::filesystem::path dir;
};

TEST_F(BallSkinTest, ScaleComesFromTheSizeBeforeTheFirstSkin) {
  MakeBall({0, 0});
  const float original = ball().transform().localScale().x;
  const BallSkin large = Skin("Large", 1.0f);
  Wear(large);
  EXPECT_FLOAT_EQ(ball().transform().localScale().x, original / 2.0f * 1.5f);
  const BallSkin small = Skin("Small", 2.0f);
  Wear(small);
  // Not from the first skin's scale: from the scene's.
  EXPECT_FLOAT_EQ(ball().transform().localScale().x, original / 0.64f * 1.5f * 2.0f);
  EXPECT_EQ(ball().OriginScale, (Vec2{original, original}));
  ASSERT_TRUE(ball().BallSkinRef.has_value());
  EXPECT_EQ(ball().BallSkinRef->Name, "Small");
  EXPECT_EQ(ball().BallDisplay->sprite().name(), "Small");
}

TEST_F(BallSkinTest, SkinSetsAnchorTrailAndOutline) {
  MakeBall({0, 0});
  // A tint other than white, so the check below proves that wearing a skin resets it.
  ball().BallDisplay->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
  const BallSkin skin = Skin("Large", 1.0f);
  Wear(skin);
  EXPECT_EQ(ball().DistanceJoint->anchor(), (Vec2{0.0f, 0.25f}));
  EXPECT_EQ(ball().Trail->startColor(), skin.TrailColor);
  EXPECT_EQ(ball().BallDisplay->color(), engine::Color::White());
  auto* outline = ball().gameObject().GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->enabled());
  EXPECT_TRUE(outline->isCircle());  // a disc's outline is a circle
  // The outline replaces the plain circle; with both enabled the ball would have two collision
  // shapes.
  EXPECT_FALSE(ball().gameObject().GetComponent<engine::CircleCollider2D>()->enabled());
  loop->Frame();
  // The outline shape scales with the ball: half the ball's world width across.
  EXPECT_TRUE(outline->OverlapPoint({0.14f, 0.0f}));
  EXPECT_FALSE(outline->OverlapPoint({0.17f, 0.0f}));
}

// A picture that fails to load is logged by its resource path, and neither sprite nor scale
// changes, so the ball is never left half dressed.
TEST_F(BallSkinTest, MissingPictureKeepsTheLook) {
  MakeBall({0, 0});
  const float original = ball().transform().localScale().x;
  const engine::Sprite before = ball().BallDisplay->sprite();
  const BallSkin missing = Skin("NoSuchSkin", 1.0f);
  Wear(missing);
  EXPECT_TRUE(Logged("Res/BallSkin/NoSuchSkin"));
  EXPECT_EQ(ball().BallDisplay->sprite(), before);
  EXPECT_EQ(ball().transform().localScale().x, original);
}

TEST_F(BallSkinTest, ShippedSkinMakesTheBallOneAndAHalfTimesItsSceneSize) {
  MakeBall({0, 0});
  BallSkin beach = Skin("Beach", 1.0f);  // 128 pixels, from the game's own resources
  Wear(beach);
  // The picture width cancels out: 1.28 units times a scale of localScale * 1.5 / 1.28 leaves 1.5
  // times localScale, so skins with scale 1 come out equally wide whatever their resolution.
  EXPECT_FLOAT_EQ(ball().BallDisplay->worldSize().x, 1.28f * SwingTuning::Ball().localScale * 1.5f / 1.28f);
}

}  // namespace
}  // namespace gameplaytest
