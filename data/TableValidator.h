#pragma once
// Checks the four tables before the game relies on them (the boot, `hookline validate`):
// every problem with its file, line and what is wrong. The game's own tables give none.
#include <string>
#include <string_view>
#include <vector>

#include "data/CSVReader.h"
#include "data/TableProblem.h"
#include "data/TableReport.h"
#include "data/TableRules.h"

class TableValidator {
 public:
  enum class Table { LevelMode, Challenge, BallSkin, Languages };

  explicit TableValidator(TableRules rules = TableRules::Game());

  // The four tables as engine::Resources finds them (folders added with AddRoot first).
  std::vector<TableProblem> CheckResources() const;
  // One table handed over as text; `file` names it in the problems.
  std::vector<TableProblem> CheckText(Table table, std::string_view file, std::string_view text) const;

  // "file:line: message", or "file: message" for the file as a whole.
  static std::string Format(const TableProblem& problem);
  static const char* ResourcePathOf(Table table);

 private:
  void CheckTable(Table table, const CSVReader& reader, std::string_view text, TableReport& report) const;
  static void CheckLineEnds(std::string_view text, TableReport& report);
  static bool CheckColumns(Table table, const CSVReader& reader, TableReport& report);
  static void CheckRowWidths(const CSVReader& reader, TableReport& report);

  TableRules rules_;
};
