/*
 * Builds the key for a level's best time and converts the time to and from its stored text.
 */
#include "level/ChallengeBestTime.h"

#include <charconv>
#include <cstdio>

#include "core/Log.h"
#include "data/GameDataManager.h"

std::string ChallengeBestTime::Key(std::string_view levelIndex) {
  return std::string(GameDataManager::DataKey::ChallengeBestPre) + std::string(levelIndex);
}

std::optional<float> ChallengeBestTime::Parse(std::string_view stored, std::string_view key) {
  float value = 0.0f;
  const char* end = stored.data() + stored.size();
  const auto [ptr, ec] = std::from_chars(stored.data(), end, value);
  // The whole text must be used up: "12.5s" stops at the "s" and is refused, and so is empty text.
  if (ec != std::errc() || ptr != end) {
    Log::e(std::string(key) + ": the best time \"" + std::string(stored) + "\" is not a number; it counts as none");
    return std::nullopt;
  }
  // kNone parses as -1 and ends here, without a log line.
  if (value < 0.0f) return std::nullopt;
  return value;
}

std::string ChallengeBestTime::Format(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
  return text;
}
