#pragma once
// The challenge table: challenge level n is row n, entry n - 1 of LevelsConfigs.
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVReader.h"

class ChallengeLevelConfig : public CSVReader {
 public:
  static constexpr const char* ResourcePath = "Data/CSV/BrivolCSV - ChallengeModeLevelsConfig";

  struct Attribute {
    static constexpr const char* LevelIndex = "level_index";
    static constexpr const char* MappartsConfig = "mapparts_config";
  };

  struct Config {
    std::string LevelIndex;  // the level's label and the suffix of its best-time key
    std::vector<std::string> MapPartIDs;
  };

  ChallengeLevelConfig() = default;
  ChallengeLevelConfig(std::string_view path, int dataBeginRow);
  explicit ChallengeLevelConfig(const Text& source);

  std::vector<Config> LevelsConfigs;

 private:
  void Build();
};
