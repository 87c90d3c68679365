/*
 * Checks the rows of the two level tables. LevelMode and Challenge each walk the data rows, test
 * the columns particular to their table and pass every row on to MapParts, which tests the cell
 * that both tables share.
 */
#include "data/LevelTableCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/ContentLimits.h"
#include "data/MapPartList.h"

namespace {

// Kinds are compared as text, not as numbers, so "01" is an unknown kind.
constexpr std::array<std::string_view, 4> kLevelKinds{"0", CommonLevelConfig::RewardLevel, CommonLevelConfig::BossLevel,
                                                      CommonLevelConfig::KeysLevel};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void LevelTableCheck::LevelMode(const CSVReader& table, TableReport& report) {
  using A = CommonLevelConfig::Attribute;
  for (int row = 1; row < table.RowCount(); ++row) {
    const int line = table.LineOfRow(row);
    // Row 0 is the header, so data row 5 has to carry level_index 5. Text that ParseInt turns down
    // compares unequal to the row and is caught by the same test; an absent cell is let through.
    if (const auto index = table.Peek(row, A::LevelIndex); index && CSVReader::ParseInt(*index) != row) {
      report.At(line, "level_index " + Quoted(*index) + " stands on the row of level " + std::to_string(row));
    }
    const auto kind = table.Peek(row, A::LevelMode);
    if (kind && std::find(kLevelKinds.begin(), kLevelKinds.end(), *kind) == kLevelKinds.end()) {
      report.At(line, "unknown level kind " + Quoted(*kind) + " (0 common, 1 reward, 2 boss, 3 keys)");
    }
    if (kind == CommonLevelConfig::KeysLevel) {
      // A missing cell is treated as empty text here, so a keys level cannot pass without a count;
      // 0 and negative counts fail too.
      const std::string keys = table.Peek(row, A::LevelExtraData).value_or("");
      const auto count = CSVReader::ParseInt(keys);
      if (!count || *count < 1) report.At(line, "a keys level needs a whole number of keys, not " + Quoted(keys));
    }
    MapParts(table, row, report);
  }
}

void LevelTableCheck::Challenge(const CSVReader& table, TableReport& report) {
  std::map<std::string, int> firstLine;
  for (int row = 1; row < table.RowCount(); ++row) {
    const int line = table.LineOfRow(row);
    const auto index = table.Peek(row, ChallengeLevelConfig::Attribute::LevelIndex);
    if (index && index->empty()) report.At(line, "empty level_index");
    if (index && !index->empty()) {
      const auto [it, added] = firstLine.emplace(*index, line);
      if (!added)
        report.At(line, "level_index " + Quoted(*index) + " appears twice (first on line " +
                            std::to_string(it->second) + ")");
    }
    MapParts(table, row, report);
  }
}

void LevelTableCheck::MapParts(const CSVReader& table, int row, TableReport& report) {
  // The column name comes from CommonLevelConfig for both tables, so the challenge table has to
  // name its map-part column the same way.
  const auto cell = table.Peek(row, CommonLevelConfig::Attribute::MappartsConfig);
  if (!cell) return;
  const auto ids = MapPartList::Split(*cell);
  if (ids.size() > static_cast<std::size_t>(ContentLimits::PartsPerLevel)) {
    report.At(table.LineOfRow(row), std::to_string(ids.size()) + " map parts; a level may have at most " +
                                        std::to_string(ContentLimits::PartsPerLevel));
  }
  // An empty cell splits into one empty id and gets its own message; "1||3" splits into "1", ""
  // and "3" and gets the other one.
  if (ids.size() == 1 && ids.front().empty()) {
    report.At(table.LineOfRow(row), "empty map-part list");
  } else if (std::any_of(ids.begin(), ids.end(), [](const std::string& id) { return id.empty(); })) {
    report.At(table.LineOfRow(row), "empty map-part id in " + Quoted(*cell));
  }
}
