/*
 * Checks the seeded random generator for repeatable sequences and for the limits of its integer
 * and float ranges. Most tests build their own generator from a fixed seed, so a failure repeats
 * exactly; one seeds the shared default instance and must reseed it before comparing. The order of
 * calls matters, because a draw moves the generator on and the next result depends on how many
 * came before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "CaseName.h"
#include "engine/system/Random.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using engine::Random;

// Takes the generator by reference, so a second call carries on where the first stopped. Callers
// that want the same values again must reseed or start from an equal seed.
std::vector<float> Draws(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Range(-3.0f, 7.0f));
  return values;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  Random a(1234);
  Random b(1234);
  EXPECT_EQ(Draws(a, 50), Draws(b, 50));
  Random c(1235);
  EXPECT_NE(Draws(a, 50), Draws(c, 50));
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
  Random random(7);
  const auto first = Draws(random, 20);
  random.Seed(7);
  EXPECT_EQ(Draws(random, 20), first);
  EXPECT_EQ(random.SeedValue(), 7u);
}

TEST(RandomTest, DefaultInstanceIsSeedable) {
  Random::Default().Seed(99);
  const auto first = Draws(Random::Default(), 10);
  Random::Default().Seed(99);
  EXPECT_EQ(Draws(Random::Default(), 10), first);
}

// A fixed seed must give the same run on every build and standard library, so the first draws
// are pinned: the Mersenne twister's own first outputs for 42 are 1608637542, 3421126067, ...
TEST(RandomTest, SeedGivesTheSameDrawsOnEveryBuild) {
  // These values are the twister's outputs reduced to the range: 1608637542 % 100 is 42 and
  // 3421126067 % 100 is 67.
  Random ints(42);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(ints.Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{42, 67, 76, 14, 26}));
  Random floats(1234);
  const std::vector<float> expected = {-1.084805f, 1.976637f, 3.221088f, 5.178384f};
  const std::vector<float> got = Draws(floats, 4);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5f) << "draw " << i;
}

struct IntRange {
  int min;
  int maxExclusive;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRangeTest, StaysInsideAndReachesBothEnds) {
  const auto [min, maxExclusive] = GetParam();
  Random random(5);
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) {
    const int value = random.Range(min, maxExclusive);
    ASSERT_GE(value, min);
    ASSERT_LT(value, maxExclusive);
    seen.insert(value);
  }
  // The subtraction is widened first because INT_MIN to INT_MAX does not fit in an int. Only
  // ranges of up to ten values are counted: 4000 draws all but surely reach each of those, while a
  // wide range could never be filled.
  if (static_cast<long long>(maxExclusive) - min <= 10) {
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(maxExclusive - min));
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-5, 5}, IntRange{1, 7},
                                           IntRange{INT_MIN, INT_MAX}, IntRange{INT_MAX - 3, INT_MAX}),
                         [](const auto& p) {
                           return NumberName(p.param.min) + "_to_" + NumberName(p.param.maxExclusive);
                         });

TEST(RandomTest, EmptyIntRangeGivesMin) {
  Random random(1);
  // An empty or reversed range must return min, as there is no value below the exclusive end to
  // choose.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(RandomTest, FloatRangeStaysInsideBothEndsIncluded) {
  Random random(3);
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Range(0.1f, 0.3f);
    ASSERT_GE(value, 0.1f);
    // Unlike the integer overload, the float one may return its upper end, so this check is "at
    // most", not "less than".
    ASSERT_LE(value, 0.3f);
    const float unit = random.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FloatRangeWithEndsSwappedStaysBetweenThem) {
  Random random(11);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(5.0f, -5.0f);
    ASSERT_GE(value, -5.0f);
    ASSERT_LE(value, 5.0f);
  }
}

TEST(RandomTest, ValueSpreadsOverTheUnitInterval) {
  Random random(8);
  int low = 0;
  int high = 0;
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Value();
    low += value < 0.1f;
    high += value > 0.9f;
  }
  // About 1000 of 10000 even draws fall in each outer tenth; 800 leaves room for chance but
  // catches values that bunch in the middle.
  EXPECT_GT(low, 800);
  EXPECT_GT(high, 800);
}

}  // namespace
