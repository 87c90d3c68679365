#pragma once
// The skin table's rows: ids, numbers, colours, anchors, sprites, and the skins the game needs.
#include "data/CSVReader.h"
#include "data/TableReport.h"
#include "data/TableRules.h"

class SkinTableCheck {
 public:
  static void Run(const CSVReader& table, const TableRules& rules, TableReport& report);

 private:
  static void Numbers(const CSVReader& table, int row, TableReport& report);
  static void Looks(const CSVReader& table, int row, const TableRules& rules, TableReport& report);
};
