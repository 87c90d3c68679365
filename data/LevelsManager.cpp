/*
 * Looks up level records and tutorial names, answering a failed lookup with a logged error and an
 * empty value instead of an exception.
 */
#include "data/LevelsManager.h"

#include "core/Log.h"

namespace {

template <class Record>
const Record& Entry(const std::vector<Record>& records, int level, const char* table) {
  // Static, so the returned reference outlives the call; there is one such record for each Record
  // type.
  static const Record kNone{};
  // Levels count from 1 and the vector from 0: level 1 reads index 0, and with 50 records level 50
  // reads index 49, while 0 and 51 are refused.
  if (level >= 1 && level <= static_cast<int>(records.size())) return records[static_cast<std::size_t>(level - 1)];
  Log::e(std::string(table) + ": no level " + std::to_string(level) + " (the table has " +
         std::to_string(records.size()) + ")");
  return kNone;
}

}  // namespace

const CommonLevelConfig::Config& LevelsManager::GetLevelModeMapConfig(int level) const {
  return Entry(LevelsModeLevelConfig.LevelsConfigs, level, "GetLevelModeMapConfig");
}

const ChallengeLevelConfig::Config& LevelsManager::GetChallengeModeMapConfig(int level) const {
  return Entry(ChallengeModeLevelConfig.LevelsConfigs, level, "GetChallengeModeMapConfig");
}

bool LevelsManager::DidLevelNeedShowTutorial(int levelIndex) { return LevelAndTutorials.contains(levelIndex); }

const std::string& LevelsManager::GetTutorialType(int levelIndex) {
  static const std::string kNone;
  const auto it = LevelAndTutorials.find(levelIndex);
  if (it != LevelAndTutorials.end()) return it->second;
  Log::e("GetTutorialType: level " + std::to_string(levelIndex) + " has no tutorial");
  return kNone;
}
