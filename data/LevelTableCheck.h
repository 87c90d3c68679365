#pragma once
// The level-mode and challenge tables' rows: level kinds, key counts, map-part lists.
#include <string_view>

#include "data/CSVReader.h"
#include "data/TableReport.h"

class LevelTableCheck {
 public:
  static void LevelMode(const CSVReader& table, TableReport& report);
  static void Challenge(const CSVReader& table, TableReport& report);

 private:
  static void MapParts(const CSVReader& table, int row, TableReport& report);
};
