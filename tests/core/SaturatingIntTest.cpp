/*
 * Checks that saturating addition and multiplication give the exact result when it fits an int,
 * and otherwise the limit on the side where the true result lies.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/SaturatingInt.h"

namespace {

struct Case {
  int a;
  int b;
  int sum;
  int product;
};

TEST(SaturatingIntTest, SumsAndProductsStopAtTheEdgesOfTheRange) {
  // INT_MIN with -1 overflows in opposite directions: the sum stops at INT_MIN, the product,
  // 2147483648, at INT_MAX.
  const Case cases[] = {
      {2, 3, 5, 6},
      {-4, 3, -1, -12},
      {2147483600, 47, INT_MAX, INT_MAX},
      {2147483600, 67, INT_MAX, INT_MAX},  // the win that wrapped to -2147483532
      {INT_MAX, 1, INT_MAX, INT_MAX},
      {INT_MIN, -1, INT_MIN, INT_MAX},
      {INT_MAX, INT_MIN, -1, INT_MIN},
      {-2, 1073741825, 1073741823, INT_MIN},
      {1073741824, 2, 1073741826, INT_MAX},
      {0, INT_MIN, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingInt::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingInt::Multiply(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

}  // namespace
