#pragma once
// A challenge level's best time, kept as text with two decimals under a key per level.
#include <optional>
#include <string>
#include <string_view>

class ChallengeBestTime {
 public:
  // What a level without a best time reads as.
  static constexpr const char* kNone = "-1.00";

  static std::string Key(std::string_view levelIndex);
  // The stored best, or none when it is missing or negative. Text that is not a number is
  // logged (with its key) and read as no best, so a damaged value is replaced, never fatal.
  static std::optional<float> Parse(std::string_view stored, std::string_view key);
  static bool IsNewBest(std::optional<float> best, float usedTime) { return !best || usedTime < *best; }
  static std::string Format(float seconds);
};
