#pragma once
// The level-mode table: level n (counted from 1) is row n, entry n - 1 of LevelsConfigs.
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVReader.h"

class CommonLevelConfig : public CSVReader {
 public:
  static constexpr const char* ResourcePath = "Data/CSV/BrivolCSV - LevelModeLevelsConfig";

  // Level kinds of the "level_mode" column; any other text is a common level.
  static constexpr const char* RewardLevel = "1";
  static constexpr const char* BossLevel = "2";
  static constexpr const char* KeysLevel = "3";

  struct Attribute {
    // Documents the row's number for designers; the row's position is what counts.
    static constexpr const char* LevelIndex = "level_index";
    static constexpr const char* LevelMode = "level_mode";
    static constexpr const char* LevelExtraData = "level_extra_data";
    static constexpr const char* MappartsConfig = "mapparts_config";
  };

  struct Config {
    std::string Mode;
    std::string ExtraData;  // a keys level: the number of keys needed, as decimal text
    std::vector<std::string> MapPartIDs;
  };

  CommonLevelConfig() = default;
  CommonLevelConfig(std::string_view path, int dataBeginRow);
  explicit CommonLevelConfig(const Text& source);

  std::vector<Config> LevelsConfigs;

 private:
  void Build();
};
