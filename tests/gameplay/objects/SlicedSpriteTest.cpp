// Blocks drawn from a cap and a stretched middle, on the software renderer: the picture
// turns with the block whatever its angle (a quarter turn once came out unturned), the
// pieces meet without a gap, and short blocks are two caps.
#include <memory>

#include "ObjectWorld.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "gameplay/SlicedBlock.h"
#include "gameplay/SlicedSprite.h"

namespace objectstest {
namespace {

struct Rgb {
  int r, g, b;
};
constexpr Rgb kSideA{20, 200, 60};  // the picture's top half (its +y)
constexpr Rgb kSideB{30, 60, 220};  // its bottom half
constexpr Rgb kBackground{0, 0, 0};

// A picture `w` x `h` pixels: top half one colour, bottom half the other.
std::shared_ptr<const engine::Image> TwoTone(int w, int h) {
  auto image = std::make_shared<engine::Image>();
  image->width = w;
  image->height = h;
  image->rgba.resize(static_cast<std::size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    const Rgb c = y < h / 2 ? kSideA : kSideB;
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image->rgba[static_cast<std::size_t>((y * w + x) * 4)];
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = 255;
    }
  }
  return image;
}

class Sliced : public ObjectWorld {
 protected:
  void SetUp() override {
    ObjectWorld::SetUp();
    display = engine::Display::Create({.headless = true, .width = 200, .height = 200});
    ASSERT_NE(display, nullptr);
    camera->SetOrthographicSize(1.0f);  // 100 pixels a unit, the origin in the middle
    camera->SetBackgroundColor({0, 0, 0, 1});
  }
  void TearDown() override {
    display.reset();
    ObjectWorld::TearDown();
  }
  SlicedSprite& Block(Vec2 size, float turn) {
    GameObject& object = GameObject::Create("Block");
    object.transform().SetLocalRotation(turn);
    auto& block = object.AddComponent<SlicedSprite>(engine::Sprite(TwoTone(16, 32), 32.0f),
                                                    engine::Sprite(TwoTone(8, 32), 32.0f));
    block.SetSize(size);
    return block;
  }
  // The colour at a world point of the drawn frame.
  Rgb At(Vec2 world) {
    engine::Renderer::Render(*display);
    const engine::Image frame = display->Capture();
    const int x = static_cast<int>(100.0f + world.x * 100.0f);
    const int y = static_cast<int>(100.0f - world.y * 100.0f);
    const std::uint8_t* p = &frame.rgba[static_cast<std::size_t>((y * frame.width + x) * 4)];
    return {p[0], p[1], p[2]};
  }
  static bool Same(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40; }

  std::unique_ptr<engine::Display> display;
};

struct TurnCase {
  const char* name;
  float turn;
  Vec2 towardsTop;  // where the picture's top half lands, from the centre
};
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class Turn : public Sliced, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turn, ThePictureTurnsWithTheBlock) {
  const TurnCase& c = GetParam();
  Block({1.6f, 0.4f}, c.turn);
  for (const float along : {-0.7f, -0.3f, 0.0f, 0.4f}) {  // caps and middle
    const Vec2 axis = Vec2{c.towardsTop.y, -c.towardsTop.x} * along;
    EXPECT_TRUE(Same(At(axis + c.towardsTop * 0.1f), kSideA)) << "top half at " << along;
    EXPECT_TRUE(Same(At(axis - c.towardsTop * 0.1f), kSideB)) << "bottom half at " << along;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Turn,
                         ::testing::Values(TurnCase{"Level", 0.0f, {0, 1}}, TurnCase{"OnEnd", 90.0f, {-1, 0}},
                                           TurnCase{"UpsideDown", 180.0f, {0, -1}},
                                           TurnCase{"OtherEnd", 270.0f, {1, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Sliced, NoGapWhereThePiecesMeet) {
  SlicedSprite& block = Block({1.37f, 0.4f}, 0.0f);
  const float seam = -1.37f / 2.0f + block.CapLength();
  for (const float dx : {-0.015f, -0.005f, 0.0f, 0.005f, 0.015f}) {
    EXPECT_FALSE(Same(At({seam + dx, 0.1f}), kBackground)) << "at " << seam + dx;
  }
}

TEST_F(Sliced, AShortBlockIsTwoCaps) {
  EXPECT_EQ(Block({0.4f, 0.4f}, 0.0f).CapLength(), 0.2f);
  EXPECT_EQ(Block({0.3f, 0.4f}, 0.0f).CapLength(), 0.15f);  // squeezed to half the length
  EXPECT_EQ(Block({2.0f, 0.4f}, 0.0f).CapLength(), 0.2f);
}

TEST_F(Sliced, ATallBlockIsLaidAlongItsHeight) {
  GameObject& holder = GameObject::Create("Holder");
  SlicedSprite& block = SlicedBlock::Build(holder, looks.obstacle.block, {0.3f, 1.2f}, "Default", 0);
  EXPECT_EQ(block.size(), (Vec2{1.2f, 0.3f}));
  EXPECT_EQ(block.transform().localRotation(), 90.0f);
  SlicedSprite& level = SlicedBlock::Build(holder, looks.obstacle.block, {1.2f, 0.3f}, "Default", 0);
  EXPECT_EQ(level.size(), (Vec2{1.2f, 0.3f}));
  EXPECT_EQ(level.transform().localRotation(), 0.0f);
}

}  // namespace
}  // namespace objectstest
