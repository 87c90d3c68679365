#include "app/cli/ContentCheck.h"

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/TableValidator.h"
#include "engine/system/Log.h"
#include "level/BackgroundArt.h"
#include "level/map/MapPartValidator.h"

namespace {

// The map-part ids both level tables name. The tables are read on their own here: the
// managers must not be touched before the boot has written the language.
std::vector<std::string> MapPartIdsOfTables() {
  std::vector<std::string> ids;
  for (const auto& level : CommonLevelConfig(CommonLevelConfig::ResourcePath, 1).LevelsConfigs) {
    ids.insert(ids.end(), level.MapPartIDs.begin(), level.MapPartIDs.end());
  }
  for (const auto& level : ChallengeLevelConfig(ChallengeLevelConfig::ResourcePath, 1).LevelsConfigs) {
    ids.insert(ids.end(), level.MapPartIDs.begin(), level.MapPartIDs.end());
  }
  return ids;
}

}  // namespace

std::vector<std::string> ContentCheck::Problems() {
  std::vector<std::string> lines;
  const auto tableProblems = TableValidator().CheckResources();
  for (const auto& problem : tableProblems) lines.push_back(TableValidator::Format(problem));

  // The loaders log what they find as they go; the check reports each problem once.
  engine::log::SetConsole(false);
  for (const auto& problem : CheckAllMapParts()) lines.push_back(problem.Format());
  if (tableProblems.empty()) {
    for (const auto& problem : CheckMapPartIds(MapPartIdsOfTables())) lines.push_back(problem.Format());
  }
  const BackgroundArt art = BackgroundArt::Load();
  engine::log::SetConsole(true);
  lines.insert(lines.end(), art.problems.begin(), art.problems.end());
  return lines;
}
