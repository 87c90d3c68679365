#include "app/cli/ContentCheck.h"

#include "app/cli/PictureCheck.h"
#include "app/cli/TextGlyphCheck.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/LanguageConfig.h"
#include "data/TableValidator.h"
#include "engine/resources/Resources.h"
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

// Every text against its language's font; nothing to check while the table is missing (the
// table check says so).
std::vector<TableProblem> GlyphProblems() {
  const auto file = engine::Resources::FindText(LanguageConfig::ResourcePath);
  if (!file) return {};
  const CSVReader table(LanguageConfig::ResourcePath, 1);
  return TextGlyphCheck::Check(table, file->string());
}

}  // namespace

std::vector<std::string> ContentCheck::Problems() {
  std::vector<std::string> lines;
  const auto tableProblems = TableValidator().CheckResources();
  lines.reserve(tableProblems.size());
  for (const auto& problem : tableProblems) lines.push_back(TableValidator::Format(problem));

  // The loaders log what they find as they go; the check reports each problem once.
  engine::log::SetConsole(false);
  for (const auto& problem : CheckAllMapParts()) lines.push_back(problem.Format());
  if (tableProblems.empty()) {
    for (const auto& problem : CheckMapPartIds(MapPartIdsOfTables())) lines.push_back(problem.Format());
  }
  for (const auto& problem : GlyphProblems()) lines.push_back(TableValidator::Format(problem));
  for (const auto& problem : PictureCheck::Problems()) lines.push_back(problem);
  const BackgroundArt art = BackgroundArt::Load();
  engine::log::SetConsole(true);
  lines.insert(lines.end(), art.problems.begin(), art.problems.end());
  return lines;
}
