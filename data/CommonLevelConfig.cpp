/*
 * Copies the data rows into LevelsConfigs as soon as the base class has parsed them.
 */
#include "data/CommonLevelConfig.h"

#include "data/MapPartList.h"

CommonLevelConfig::CommonLevelConfig(std::string_view path, int dataBeginRow) : CSVReader(path, dataBeginRow) {
  Build();
}

CommonLevelConfig::CommonLevelConfig(const Text& source) : CSVReader(source) { Build(); }

void CommonLevelConfig::Build() {
  for (int row = 1; row < RowCount(); ++row) {
    Config config;
    // The fallback covers a missing column. The entry is still added, with an empty Mode that
    // matches none of the special level kinds.
    config.Mode = GetStringElementByAttribute(row, Attribute::LevelMode).value_or("");
    config.ExtraData = GetStringElementByAttribute(row, Attribute::LevelExtraData).value_or("");
    config.MapPartIDs = MapPartList::Split(GetStringElementByAttribute(row, Attribute::MappartsConfig).value_or(""));
    LevelsConfigs.push_back(std::move(config));
  }
}
