#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace engine::test {
namespace {

using TextureCacheTest = HeadlessTest;

TEST_F(TextureCacheTest, OneTexturePerImageWhileItLives) {
  auto& cache = display->Textures();
  const auto a = SolidImage(4, 4, kRed);
  const auto b = SolidImage(4, 4, kBlue);
  SDL_Texture* first = cache.Get(a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get(a), first);
  EXPECT_NE(cache.Get(b), first);
  EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(TextureCacheTest, TexturesOfImagesNobodyHoldsAreDroppedWhenTheNextIsMade) {
  auto& cache = display->Textures();
  auto gone = SolidImage(4, 4, kRed);
  cache.Get(gone);
  gone.reset();
  const auto kept = SolidImage(4, 4, kBlue);
  cache.Get(kept);
  EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(TextureCacheTest, ANewImageAtAFreedAddressGetsItsOwnTexture) {
  // Draw a red picture, free it, and keep making blue ones until one reuses the address:
  // it must draw blue, not the red texture left behind under that address.
  auto& cache = display->Textures();
  Draw draw(display->Sdl(), cache);
  draw.SetMapping(ScreenMapping::Pixels());
  // Separate allocations (not make_shared), so the picture's memory is free to be reused
  // while the cache still holds its weak reference.
  const auto separate = [](Rgba colour) { return std::shared_ptr<const Image>(new Image(*SolidImage(4, 4, colour))); };
  auto red = separate(kRed);
  const Image* address = red.get();
  draw.DrawSprite(Sprite(red, 1.0f), {10, 10}, 0, {1, 1}, Color::White());
  red.reset();
  std::vector<std::shared_ptr<const Image>> tries;
  for (int i = 0; i < 64 && (tries.empty() || tries.back().get() != address); ++i) tries.push_back(separate(kBlue));
  if (tries.back().get() != address) GTEST_SKIP() << "the allocator did not reuse the address";
  Clear(kBlack);
  draw.DrawSprite(Sprite(tries.back(), 1.0f), {10, 10}, 0, {1, 1}, Color::White());
  EXPECT_EQ(Pixel(10, 10), kBlue);
}

TEST_F(TextureCacheTest, BrokenImageIsReportedOnceAndDrawsNothing) {
  auto& cache = display->Textures();
  auto broken = std::const_pointer_cast<Image>(SolidImage(4, 4, kRed, "Res/Broken"));
  broken->rgba.resize(10);
  log::TakeCaptured();
  EXPECT_EQ(cache.Get(broken), nullptr);
  EXPECT_EQ(cache.Get(broken), nullptr);
  const auto lines = log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("Res/Broken"), std::string::npos);
}

TEST_F(TextureCacheTest, ClearFreesEverything) {
  auto& cache = display->Textures();
  const auto a = SolidImage(4, 4, kRed);
  cache.Get(a);
  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_NE(cache.Get(a), nullptr) << "remade on the next draw";
}

}  // namespace
}  // namespace engine::test
