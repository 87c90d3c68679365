#pragma once
// A challenge level's best time, kept as text with two decimals under a key per level. The
// one reader of it, for the win that may beat it and for the dialog that shows it and opens
// the next level from it.
#include <optional>
#include <string>
#include <string_view>

class ChallengeBestTime {
 public:
  // What a level without a best time reads as.
  static constexpr const char* kNone = "-1.00";

  static std::string Key(std::string_view levelIndex);
  // The stored best: only a finite time above 0 is one. Anything else but kNone (text that
  // is not a number, "nan", "inf", 0 or below) is logged with its key and read as no best, so
  // a damaged value is replaced by the next finish instead of standing for ever.
  static std::optional<float> Parse(std::string_view stored, std::string_view key);
  // The best stored for a level (by its level_index text), through Parse.
  static std::optional<float> Stored(std::string_view levelIndex);
  static bool IsNewBest(std::optional<float> best, float usedTime) { return !best || usedTime < *best; }
  static std::string Format(float seconds);
};
