/*
 * Checks how a sprite derives its world size, source rectangle and name from an image, and how it
 * corrects bad input. Corrections are logged, so the fixture captures the log and tests count one
 * line for each corrected sprite.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Sprite.h"

namespace engine::test {
namespace {

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetConsole(false);
    log::SetCapture(true);
  }
  void TearDown() override {
    log::TakeCaptured();
    log::SetCapture(false);
  }
  // At the default of 100 pixels per unit this image measures 2 by 0.5 units.
  std::shared_ptr<const Image> picture = SolidImage(200, 50, kRed, "Res/BallSkin/Apple");
};

TEST_F(SpriteTest, SizeInWorldUnitsFollowsPixelsPerUnit) {
  EXPECT_EQ(Sprite(picture).size(), (Vec2{2.0f, 0.5f}));
  EXPECT_EQ(Sprite(picture, 50.0f).size(), (Vec2{4.0f, 1.0f}));
  EXPECT_EQ(Sprite(picture, PixelRect{0, 0, 100, 50}).size(), (Vec2{1.0f, 0.5f}));
}

TEST_F(SpriteTest, RectangleOutsideTheImageIsClippedAndReported) {
  struct Case {
    PixelRect given, kept;
  };
  // The second rectangle spans x -20..20 and y -5..15, so clipping leaves 20 by 15 pixels at the
  // origin. The third lies wholly to the right: its x is pulled back to 200, its width becomes 0
  // and its height stays 10.
  for (const auto& c : {Case{{150, 10, 100, 100}, {150, 10, 50, 40}}, Case{{-20, -5, 40, 20}, {0, 0, 20, 15}},
                        Case{{300, 0, 10, 10}, {200, 0, 0, 10}}}) {
    SCOPED_TRACE(std::to_string(c.given.x) + "," + std::to_string(c.given.y));
    log::TakeCaptured();
    const Sprite sprite(picture, c.given);
    EXPECT_EQ(sprite.rect(), c.kept);
    EXPECT_EQ(log::TakeCaptured().size(), 1u);
  }
  EXPECT_FALSE(Sprite(picture, PixelRect{300, 0, 10, 10})) << "nothing left to draw";
}

TEST_F(SpriteTest, NonPositivePixelsPerUnitFallsBackToTheDefault) {
  // NaN is listed separately because it compares false with everything, so a plain test for zero
  // or less would let it through.
  for (const float ppu : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()}) {
    log::TakeCaptured();
    EXPECT_FLOAT_EQ(Sprite(picture, ppu).pixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(log::TakeCaptured().size(), 1u);
  }
}

TEST_F(SpriteTest, NameIsTheLastPartOfTheResourcePath) {
  EXPECT_EQ(Sprite(picture).name(), "Apple");
  EXPECT_EQ(Sprite(SolidImage(1, 1, kRed, "Plain")).name(), "Plain");
  EXPECT_EQ(Sprite().name(), "");
}

TEST_F(SpriteTest, EmptyAndEquality) {
  EXPECT_FALSE(Sprite());
  EXPECT_TRUE(Sprite(picture));
  EXPECT_EQ(Sprite(picture), Sprite(picture));
  EXPECT_FALSE(Sprite(picture) == Sprite(picture, 50.0f));
  // Same size and colour, but another image object, so the sprites differ.
  EXPECT_FALSE(Sprite(picture) == Sprite(SolidImage(200, 50, kRed)));
}

}  // namespace
}  // namespace engine::test
