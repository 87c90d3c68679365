// The fall rule: out below the bottom edge for more than a second, counted in game time.
#include <gtest/gtest.h>

#include "level/FallCheck.h"

namespace {

// Quarters add up to exactly 1 s in floats, so the boundary itself is tested, not rounding.
TEST(FallCheck, ExactlyOneSecondOutIsNotYetAFall) {
  FallCheck check;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(check.Step(true, 0.25f)) << "quarter " << i;
  EXPECT_EQ(check.BallOutTime, 1.0f);
  EXPECT_TRUE(check.Step(true, 0.001f));
}

TEST(FallCheck, AMomentBackInPlayStartsTheCountAgain) {
  FallCheck check;
  EXPECT_FALSE(check.Step(true, 0.75f));
  EXPECT_FALSE(check.Step(false, 0.016f));
  EXPECT_EQ(check.BallOutTime, 0.0f);
  EXPECT_FALSE(check.Step(true, 0.75f));
  EXPECT_TRUE(check.Step(true, 0.5f));
}

// Slow motion hands smaller steps in: the same real second is then not a fall.
TEST(FallCheck, SlowMotionStretchesTheSecond) {
  FallCheck check;
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(check.Step(true, 0.15f / 60.0f));
  EXPECT_NEAR(check.BallOutTime, 0.15f, 1e-5f);
}

TEST(FallCheck, ResetForgetsTheOutTime) {
  FallCheck check;
  check.Step(true, 0.9f);
  check.Reset();
  EXPECT_FALSE(check.Step(true, 0.9f));
}

}  // namespace
