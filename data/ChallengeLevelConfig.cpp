/*
 * Fills LevelsConfigs from the table that the base constructor has just parsed.
 */
#include "data/ChallengeLevelConfig.h"

#include "data/MapPartList.h"

ChallengeLevelConfig::ChallengeLevelConfig(std::string_view path, int dataBeginRow) : CSVReader(path, dataBeginRow) {
  Build();
}

ChallengeLevelConfig::ChallengeLevelConfig(const Text& source) : CSVReader(source) { Build(); }

void ChallengeLevelConfig::Build() {
  // Starts past the header and adds an entry even for an incomplete row, so later levels keep
  // their positions.
  for (int row = 1; row < RowCount(); ++row) {
    Config config;
    config.LevelIndex = GetStringElementByAttribute(row, Attribute::LevelIndex).value_or("");
    config.MapPartIDs = MapPartList::Split(GetStringElementByAttribute(row, Attribute::MappartsConfig).value_or(""));
    LevelsConfigs.push_back(std::move(config));
  }
}
