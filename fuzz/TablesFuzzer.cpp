// Any text as each of the four tables: the reader, the four record builders and the checks
// that `hookline validate` and the boot run must finish on it without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/BallSkinConfig.h"
#include "data/CSVReader.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/LanguageConfig.h"
#include "data/TableRules.h"
#include "data/TableValidator.h"
#include "engine/system/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Lines are still built from the input; only their stamping and writing is skipped.
  engine::log::SetConsole(false);
  engine::log::SetLevel(engine::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CSVReader::Text source{"fuzzed.csv", text};

  // Every cell as text; the first rows (and the rows outside the table) as numbers too: the
  // builders below read their own columns as numbers in every row.
  const CSVReader reader(source);
  const CSVReader::Row header = reader.RowCount() > 0 ? reader.DataArray().front() : CSVReader::Row{};
  for (int row = -1; row <= reader.RowCount(); ++row) {
    for (const std::string& column : header) {
      reader.GetStringElementByAttribute(row, column);
      if (row > 2 && row < reader.RowCount()) continue;
      reader.GetIntElementByAttribute(row, column);
      reader.GetFloatElementByAttribute(row, column);
    }
    reader.LineOfRow(row);
  }

  const CommonLevelConfig levels(source);
  const ChallengeLevelConfig challenges(source);
  const BallSkinConfig skins(source);
  for (const BallSkin& skin : skins.Skins()) skins.FindSkin(skin.ID);
  const LanguageConfig texts(source);

  // The game's rules, with the skin pictures known without asking the disk.
  static const TableValidator validator = [] {
    TableRules rules = TableRules::Game();
    rules.spriteExists = [](std::string_view name) { return name == "Apple" || name == "Beach"; };
    return TableValidator(rules);
  }();
  for (auto table : {TableValidator::Table::LevelMode, TableValidator::Table::Challenge,
                     TableValidator::Table::BallSkin, TableValidator::Table::Languages}) {
    for (const TableProblem& problem : validator.CheckText(table, "fuzzed.csv", text)) TableValidator::Format(problem);
  }
  return 0;
}
