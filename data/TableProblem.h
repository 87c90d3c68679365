#pragma once
// One thing wrong with a table: where it is and what. Line 0 means the file as a whole.
#include <string>

struct TableProblem {
  std::string file;
  int line = 0;
  std::string message;

  bool operator==(const TableProblem&) const = default;
};
