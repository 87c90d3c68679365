#pragma once
// Seedable random numbers. The game draws from Default(), which --seed makes repeatable;
// code that needs a stream of its own (a tool, a test) makes an instance.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  // Seeded from the machine's entropy source.
  Random();
  explicit Random(std::uint32_t seed);

  // The process-wide instance behind the game's random draws.
  static Random& Default();

  void Seed(std::uint32_t seed);
  std::uint32_t SeedValue() const { return seed_; }
  // The next draw without drawing it: two streams that agree here are (almost surely) at the
  // same place (a replay's checks).
  std::uint32_t Peek() const;

  // An int in [min, maxExclusive); min itself when the range is empty.
  int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();

 private:
  std::mt19937 engine_;
  std::uint32_t seed_ = 0;
};

}  // namespace engine
