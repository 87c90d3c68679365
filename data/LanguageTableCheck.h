#pragma once
// The text table's rows: unique ids, and every needed id present and filled in each language.
#include "data/CSVReader.h"
#include "data/TableReport.h"
#include "data/TableRules.h"

class LanguageTableCheck {
 public:
  static void Run(const CSVReader& table, const TableRules& rules, TableReport& report);

 private:
  static void NeededText(const CSVReader& table, int row, const std::string& id, bool isFormat, TableReport& report);
};
