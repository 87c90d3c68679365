/*
 * Checks the text table in two passes. The first walks the data rows, reports empty and repeated
 * ids and remembers where each id first stands. The second looks up every id the rules need and
 * hands its row to NeededText, which tests each language's cell.
 */
#include "data/LanguageTableCheck.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/LanguageConfig.h"

void LanguageTableCheck::Run(const CSVReader& table, const TableRules& rules, TableReport& report) {
  std::map<std::string, int, std::less<>> rowOfId;
  for (int row = 1; row < table.RowCount(); ++row) {
    const auto id = table.Peek(row, LanguageConfig::Attribute::TextId);
    if (!id) continue;
    const int line = table.LineOfRow(row);
    if (id->empty()) {
      report.At(line, "empty text id");
      continue;
    }
    // emplace keeps the first row: with an id on rows 3, 7 and 9, the last two are each reported
    // against row 3, and only row 3's texts are checked below.
    const auto [it, added] = rowOfId.emplace(*id, row);
    if (!added) {
      report.At(line, "text id \"" + *id + "\" appears twice (first on line " +
                          std::to_string(table.LineOfRow(it->second)) + ")");
    }
  }
  for (const std::string& id : rules.textIds) {
    const auto it = rowOfId.find(id);
    if (it == rowOfId.end()) {
      report.At(0, "text id \"" + id + "\" is missing");
      continue;
    }
    const bool isFormat =
        std::find(rules.formatTextIds.begin(), rules.formatTextIds.end(), id) != rules.formatTextIds.end();
    NeededText(table, it->second, id, isFormat, report);
  }
}

void LanguageTableCheck::NeededText(const CSVReader& table, int row, const std::string& id, bool isFormat,
                                    TableReport& report) {
  const int line = table.LineOfRow(row);
  for (const auto& [language, column] : LanguageConfig::Columns) {
    if (table.ColumnIndex(column) < 0) continue;  // reported once, with the header
    // A missing cell counts as an empty one, and an empty format text gets only the first report,
    // not the placeholder one too.
    const std::string text = table.Peek(row, column).value_or("");
    if (text.empty()) {
      report.At(line, "text id \"" + id + "\" has no " + column + " text");
    } else if (isFormat && text.find("{0}") == std::string::npos) {
      report.At(line, "the " + std::string(column) + " text of \"" + id + "\" lacks the placeholder {0}");
    }
  }
}
