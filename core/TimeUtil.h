#pragma once
#include <cstdint>

class TimeUtil {
 public:
  // Whole milliseconds since 1970-01-01 00:00 UTC, from the game's clock (virtual when headless).
  static std::int64_t getTimestamp();
};
