/*
 * Reads a level's best time from the saved text, accepting only times above 0, and writes times in
 * the matching text form. Stored builds the key and hands the saved text to Parse.
 */
#include "level/ChallengeBestTime.h"

#include <cstdio>

#include "core/Log.h"
#include "data/GameDataManager.h"
#include "engine/system/LogText.h"
#include "engine/system/NumberText.h"

std::string ChallengeBestTime::Key(std::string_view levelIndex) {
  return std::string(GameDataManager::DataKey::ChallengeBestPre) + std::string(levelIndex);
}

std::optional<float> ChallengeBestTime::Parse(std::string_view stored, std::string_view key) {
  // Checked before parsing, because the marker is itself a number below 0 and would otherwise be
  // logged as damaged for a level simply not finished yet.
  if (stored == kNone) return std::nullopt;
  // "nan" and "inf" are not numbers here; neither would be a time a run could beat.
  if (const std::optional<float> value = engine::NumberText::ParseFloat(stored); value && *value > 0.0f) return value;
  Log::w(std::string(key) + ": the best time " + engine::log::Quoted(stored) +
         " is not a time above 0; the level counts as not finished");
  return std::nullopt;
}

std::optional<float> ChallengeBestTime::Stored(std::string_view levelIndex) {
  const std::string key = Key(levelIndex);
  // kNone is the fallback, so a key never written reads as no best, without a warning.
  return Parse(GameDataManager::Instance().GetStringValue(key, kNone), key);
}

std::string ChallengeBestTime::Format(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
  return text;
}
