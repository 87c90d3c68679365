#include "level/ChallengeBestTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Log.h"
#include "data/GameDataManager.h"
#include "engine/system/LogText.h"

std::string ChallengeBestTime::Key(std::string_view levelIndex) {
  return std::string(GameDataManager::DataKey::ChallengeBestPre) + std::string(levelIndex);
}

std::optional<float> ChallengeBestTime::Parse(std::string_view stored, std::string_view key) {
  if (stored == kNone) return std::nullopt;
  float value = 0.0f;
  const char* end = stored.data() + stored.size();
  const auto [ptr, ec] = std::from_chars(stored.data(), end, value);
  // from_chars reads "nan" and "inf" as numbers; neither is a time a run could beat.
  if (ec == std::errc() && ptr == end && std::isfinite(value) && value > 0.0f) return value;
  Log::w(std::string(key) + ": the best time " + engine::log::Quoted(stored) +
         " is not a time above 0; the level counts as not finished");
  return std::nullopt;
}

std::optional<float> ChallengeBestTime::Stored(std::string_view levelIndex) {
  const std::string key = Key(levelIndex);
  return Parse(GameDataManager::Instance().GetStringValue(key, kNone), key);
}

std::string ChallengeBestTime::Format(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
  return text;
}
