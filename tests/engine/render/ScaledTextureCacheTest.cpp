#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/ScaledTextureCache.h"

namespace engine::test {
namespace {

using ScaledTextureCacheTest = HeadlessTest;

constexpr SDL_Rect kWhole{0, 0, 4, 4};

TEST_F(ScaledTextureCacheTest, OneCopyPerImagePartAndSize) {
  ScaledTextureCache cache(display->Sdl());
  const auto image = SolidImage(4, 4, kRed);
  SDL_Texture* big = cache.Get(image, kWhole, 40, 20);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(cache.Get(image, kWhole, 40, 20), big);
  EXPECT_NE(cache.Get(image, kWhole, 40, 21), big);
  EXPECT_NE(cache.Get(image, {0, 0, 2, 4}, 40, 20), big);
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Bytes(), (40u * 20 + 40 * 21 + 40 * 20) * 4);
}

TEST_F(ScaledTextureCacheTest, RefusesWhatItCannotMakeSoTheCallerDrawsAsBefore) {
  ScaledTextureCache cache(display->Sdl());
  const auto image = SolidImage(4, 4, kRed);
  auto broken = std::const_pointer_cast<Image>(SolidImage(4, 4, kRed));
  broken->rgba.resize(10);
  EXPECT_EQ(cache.Get(image, {2, 2, 4, 4}, 10, 10), nullptr);  // beyond the image
  EXPECT_EQ(cache.Get(image, kWhole, 0, 10), nullptr);
  EXPECT_EQ(cache.Get(image, kWhole, 20000, 20000), nullptr);  // over the budget
  EXPECT_EQ(cache.Get(broken, kWhole, 10, 10), nullptr);
  EXPECT_EQ(cache.Get(nullptr, kWhole, 10, 10), nullptr);
  EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(ScaledTextureCacheTest, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
  ScaledTextureCache cache(display->Sdl());
  const auto image = SolidImage(4, 4, kRed);
  // A quarter of the budget each: the fifth pushes out the one used longest ago.
  const int side = 1024;
  SDL_Texture* first = cache.Get(image, kWhole, side, side * 3 / 4);
  for (int i = 1; i < 4; ++i) cache.Get(image, kWhole, side, side * 3 / 4 - i);
  ASSERT_EQ(cache.Get(image, kWhole, side, side * 3 / 4), first);  // the first is now the latest used
  cache.Get(image, kWhole, side, side * 3 / 4 - 9);
  EXPECT_LE(cache.Bytes(), ScaledTextureCache::kBudgetBytes);
  EXPECT_EQ(cache.Size(), 4u);
  EXPECT_EQ(cache.Get(image, kWhole, side, side * 3 / 4), first);
}

TEST_F(ScaledTextureCacheTest, CopiesOfImagesNobodyHoldsGoWhenTheNextIsMade) {
  ScaledTextureCache cache(display->Sdl());
  auto gone = SolidImage(4, 4, kRed);
  cache.Get(gone, kWhole, 8, 8);
  gone.reset();
  cache.Get(SolidImage(4, 4, kBlue), kWhole, 8, 8);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Bytes(), 8u * 8 * 4);
}

TEST_F(ScaledTextureCacheTest, AStretchedSpriteCoversTheSamePixelsAsItsRectangle) {
  // An upright sprite on the software renderer goes through a stretched copy: it must land on
  // exactly the pixels whose centres its rectangle covers, and in its own colour.
  Draw draw(display->Sdl(), display->Textures());
  draw.SetMapping(ScreenMapping::Pixels());
  Clear(kBlack);
  const auto image = SolidImage(4, 4, kRed);
  Sprite sprite(image, 1.0f);  // one pixel per unit: 4 x 4 units, pivot in the centre
  draw.DrawSprite(sprite, {20.0f, 20.0f}, 0.0f, {2.5f, 2.5f}, Color::White());  // 10 x 10 from 15 to 25
  EXPECT_EQ(Pixel(15, 15), kRed);
  EXPECT_EQ(Pixel(24, 24), kRed);
  EXPECT_EQ(Pixel(14, 20), kBlack);
  EXPECT_EQ(Pixel(25, 20), kBlack);
  EXPECT_EQ(Pixel(20, 14), kBlack);
  EXPECT_EQ(Pixel(20, 25), kBlack);
  EXPECT_GE(draw.scaledCopies().Size(), 1u);
}

}  // namespace
}  // namespace engine::test
