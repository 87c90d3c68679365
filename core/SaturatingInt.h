#pragma once
// Counters and balances are kept as ints; a sum or product beyond the range stops at its
// edge instead of wrapping (undefined behaviour for int), so a balance near the top stays
// at the top and never turns negative.
#include <limits>

namespace SaturatingInt {

constexpr int Add(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr int Multiply(int a, int b) {
  int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace SaturatingInt
