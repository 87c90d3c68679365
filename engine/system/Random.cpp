#include "engine/system/Random.h"

#include <algorithm>

namespace engine {
namespace {
std::uint32_t EntropySeed() {
  std::random_device device;
  return device();
}
}  // namespace

Random::Random() : Random(EntropySeed()) {}

Random::Random(std::uint32_t seed) : engine_(seed), seed_(seed) {}

Random& Random::Default() {
  static Random instance;
  return instance;
}

std::uint32_t Random::Peek() const {
  std::mt19937 copy = engine_;
  return copy();
}

void Random::Seed(std::uint32_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Drawn by hand rather than with uniform_int_distribution, whose algorithm differs between
  // standard libraries: a seed must give the same run on every build. 64-bit arithmetic keeps
  // the widest range (INT_MIN to INT_MAX) exact; rejection removes the modulo bias.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  // Rounding of min + (max - min) can step just past max; the promise is both ends included.
  const float value = min + (max - min) * Value();
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  // mt19937 gives every 32-bit value; dividing by the largest one reaches 1 exactly.
  const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(unit);
}

}  // namespace engine
