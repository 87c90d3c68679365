/*
 * Checks the four data tables and returns the problems found, in the order they were met.
 * CheckResources loads each table and passes its text to CheckText, which parses it and runs
 * CheckTable. That goes from line ends, quotes, header and row widths to the check class for the
 * table, with all steps writing through one TableReport. The rules given to the constructor reach
 * only the skin and language checks.
 */
#include "data/TableValidator.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "data/BallSkinConfig.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/LanguageConfig.h"
#include "data/LanguageTableCheck.h"
#include "data/LevelTableCheck.h"
#include "data/SkinTableCheck.h"
#include "engine/resources/Resources.h"

namespace {

// CheckResources follows this order, so it also orders the problems by table.
constexpr std::array<TableValidator::Table, 4> kTables{
    TableValidator::Table::LevelMode, TableValidator::Table::Challenge, TableValidator::Table::BallSkin,
    TableValidator::Table::Languages};

// Lists the columns a header must have. A column left out is optional: LevelTableCheck reads level
// mode's level_index, but a header without it is not reported.
std::initializer_list<const char*> RequiredColumns(TableValidator::Table table) {
  using T = TableValidator::Table;
  switch (table) {
    case T::LevelMode: {
      using A = CommonLevelConfig::Attribute;
      // The lists are static because a returned initializer_list only refers to its array, which
      // would otherwise be gone once the function returns.
      static const std::initializer_list<const char*> columns{A::LevelMode, A::LevelExtraData, A::MappartsConfig};
      return columns;
    }
    case T::Challenge: {
      using A = ChallengeLevelConfig::Attribute;
      static const std::initializer_list<const char*> columns{A::LevelIndex, A::MappartsConfig};
      return columns;
    }
    case T::BallSkin: {
      using A = BallSkinConfig::Attribute;
      static const std::initializer_list<const char*> columns{
          A::ID, A::FileName, A::TrailColor, A::JointAnchor, A::Price, A::Scale, A::BallEffectOffsetY};
      return columns;
    }
    case T::Languages: {
      using A = LanguageConfig::Attribute;
      static const std::initializer_list<const char*> columns{A::TextId, A::English, A::Chinese, A::Portuguese};
      return columns;
    }
  }
  return {};
}

int LineAt(std::string_view text, std::size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

}  // namespace

TableValidator::TableValidator(TableRules rules) : rules_(std::move(rules)) {}

const char* TableValidator::ResourcePathOf(Table table) {
  switch (table) {
    case Table::LevelMode:
      return CommonLevelConfig::ResourcePath;
    case Table::Challenge:
      return ChallengeLevelConfig::ResourcePath;
    case Table::BallSkin:
      return BallSkinConfig::ResourcePath;
    case Table::Languages:
      return LanguageConfig::ResourcePath;
  }
  return "";
}

std::vector<TableProblem> TableValidator::CheckResources() const {
  std::vector<TableProblem> problems;
  for (const Table table : kTables) {
    const char* path = ResourcePathOf(table);
    const auto file = engine::Resources::FindText(path);
    // A path that is not found and a file that cannot be loaded both leave text without a value
    // and give one problem; the loop then goes on with the next table.
    const auto text = file ? engine::Resources::LoadText(path) : std::nullopt;
    if (!text) {
      problems.push_back({path, 0, "table missing or unreadable"});
      continue;
    }
    std::vector<TableProblem> found = CheckText(table, file->string(), *text);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

std::vector<TableProblem> TableValidator::CheckText(Table table, std::string_view file, std::string_view text) const {
  std::vector<TableProblem> problems;
  TableReport report{std::string(file), problems};
  const CSVReader reader(CSVReader::Text{file, text});
  CheckTable(table, reader, text, report);
  return problems;
}

void TableValidator::CheckTable(Table table, const CSVReader& reader, std::string_view text,
                                TableReport& report) const {
  CheckLineEnds(text, report);
  for (const int line : reader.UnpairedQuoteLines()) report.At(line, "a double quote that no second quote closes");
  // Every missing column is reported before this stops, and the row checks never run on a header
  // without them.
  if (!CheckColumns(table, reader, report)) return;
  // The checks go on without data rows: the row loops do nothing, but the skin and language rules
  // then report each id they need as missing.
  if (reader.RowCount() < 2) report.At(0, "the table has no data rows");
  CheckRowWidths(reader, report);
  switch (table) {
    case Table::LevelMode:
      LevelTableCheck::LevelMode(reader, report);
      break;
    case Table::Challenge:
      LevelTableCheck::Challenge(reader, report);
      break;
    case Table::BallSkin:
      SkinTableCheck::Run(reader, rules_, report);
      break;
    case Table::Languages:
      LanguageTableCheck::Run(reader, rules_, report);
      break;
  }
}

// Only a CR ends a line for the reader; a file saved with LF line ends reads as one line.
void TableValidator::CheckLineEnds(std::string_view text, TableReport& report) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR that is the very last character counts as alone, while a last line without any line end
    // passes.
    const bool lineFeedAlone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    const bool returnAlone = text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n');
    if (lineFeedAlone || returnAlone) {
      report.At(LineAt(text, i), std::string("line ends with ") + (lineFeedAlone ? "LF" : "CR") +
                                     " only; the tables need CR LF line ends");
      // One report per file is enough, since a file saved with the wrong line ends would otherwise
      // give one for each line.
      return;
    }
  }
}

bool TableValidator::CheckColumns(Table table, const CSVReader& reader, TableReport& report) {
  bool complete = true;
  for (const char* column : RequiredColumns(table)) {
    if (reader.ColumnIndex(column) >= 0) continue;
    report.At(reader.LineOfRow(0), std::string("the header has no column \"") + column + "\"");
    complete = false;
  }
  return complete;
}

void TableValidator::CheckRowWidths(const CSVReader& reader, TableReport& report) {
  const std::size_t width = static_cast<std::size_t>(reader.ColumnCount());
  for (int row = 1; row < reader.RowCount(); ++row) {
    const std::size_t cells = reader.DataArray()[static_cast<std::size_t>(row)].size();
    // A wrong width does not stop the later checks. Only a row that is too long gets the comma
    // hint, because an unquoted comma adds a cell and never removes one.
    if (cells == width) continue;
    report.At(reader.LineOfRow(row), "the row has " + std::to_string(cells) + " cells, the header " +
                                         std::to_string(width) + (cells < width ? "" : " (a comma outside quotes?)"));
  }
}

std::string TableValidator::Format(const TableProblem& problem) {
  if (problem.line <= 0) return problem.file + ": " + problem.message;
  return problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
}
