#pragma once
// Every character of every text in the text table against the font its language is drawn
// with (MultilingualFont), so no label shows a missing-glyph box. Part of `hookline validate`.
#include <string_view>
#include <vector>

#include "data/CSVReader.h"
#include "data/TableProblem.h"

class TextGlyphCheck {
 public:
  // `file` names the table in the problems; each lacking character is reported once per text,
  // on the text's line.
  static std::vector<TableProblem> Check(const CSVReader& table, std::string_view file);
};
