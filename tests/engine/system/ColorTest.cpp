/*
 * Checks that Color::Hex reads a number as 0xRRGGBB, divides each byte by 255 and takes alpha
 * separately, with 1 as the default.
 */
#include <gtest/gtest.h>

#include "engine/system/Math.h"

namespace {

using engine::Color;

TEST(ColorTest, HexSplitsRedGreenBlueAndKeepsTheAlphaGiven) {
  static_assert(Color::Hex(0xFF0000) == Color{1.0f, 0.0f, 0.0f, 1.0f});
  const Color c = Color::Hex(0x336699, 0.5f);
  EXPECT_FLOAT_EQ(c.r, 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(c.g, 0x66 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0x99 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  EXPECT_EQ(Color::Hex(0x00FFFFFF), Color::White());
}

}  // namespace
