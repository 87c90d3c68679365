/*
 * Checks the skin table. Run walks the data rows once, collecting ids and file names while Numbers
 * and Looks test the other cells of the same row. Only then, with both collections complete, does
 * it ask whether the skins that the rules need are there.
 */
#include "data/SkinTableCheck.h"

#include <map>
#include <set>
#include <string>

#include "data/BallSkinConfig.h"
#include "data/HexColor.h"

namespace {

using A = BallSkinConfig::Attribute;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void SkinTableCheck::Run(const CSVReader& table, const TableRules& rules, TableReport& report) {
  std::map<std::string, int> firstLine;
  std::set<std::string> names;
  for (int row = 1; row < table.RowCount(); ++row) {
    const int line = table.LineOfRow(row);
    if (const auto id = table.Peek(row, A::ID)) {
      if (const auto number = CSVReader::ParseInt(*id)) {
        // The key is the parsed number written back as text, so spellings that parse to the same
        // number count as one id, and rules.skinIds must hold plain decimal text such as "7" to be
        // found below.
        const auto [it, added] = firstLine.emplace(std::to_string(*number), line);
        if (!added)
          report.At(line, "skin id " + it->first + " appears twice (first on line " + std::to_string(it->second) + ")");
      } else {
        report.At(line, "skin id " + Quoted(*id) + " is not a whole number");
      }
    }
    if (const auto name = table.Peek(row, A::FileName)) names.insert(*name);
    Numbers(table, row, report);
    Looks(table, row, rules, report);
  }
  // A needed skin may stand on any row, so this waits for the end of the loop; a missing one
  // belongs to no line and is reported at 0.
  for (const std::string& id : rules.skinIds) {
    if (!firstLine.contains(id)) report.At(0, "no skin with id " + Quoted(id));
  }
  for (const std::string& name : rules.skinNames) {
    if (!names.contains(name)) report.At(0, "no skin with file_name " + Quoted(name));
  }
}

void SkinTableCheck::Numbers(const CSVReader& table, int row, TableReport& report) {
  const int line = table.LineOfRow(row);
  if (const auto price = table.Peek(row, A::Price); price && !CSVReader::ParseInt(*price)) {
    report.At(line, "price " + Quoted(*price) + " is not a whole number");
  }
  for (const char* column : {A::Scale, A::BallEffectOffsetY}) {
    if (const auto value = table.Peek(row, column); value && !CSVReader::ParseFloat(*value)) {
      report.At(line, std::string(column) + " " + Quoted(*value) + " is not a number");
    }
  }
  if (const auto anchor = table.Peek(row, A::JointAnchor); anchor && !BallSkinConfig::ParseAnchor(*anchor)) {
    report.At(line, "joint_anchor " + Quoted(*anchor) + " is not two numbers x|y");
  }
}

void SkinTableCheck::Looks(const CSVReader& table, int row, const TableRules& rules, TableReport& report) {
  const int line = table.LineOfRow(row);
  // An empty colour is accepted; only a filled cell has to parse.
  if (const auto color = table.Peek(row, A::TrailColor); color && !color->empty() && !HexColor::Parse(*color)) {
    report.At(line, "trail_color " + Quoted(*color) + " is not hex RGB, RGBA, RRGGBB or RRGGBBAA");
  }
  const auto name = table.Peek(row, A::FileName);
  if (!name) return;
  // The empty name is dealt with first, so no sprite is looked up for it. spriteExists is tested
  // before the call because calling an empty std::function throws.
  if (name->empty()) {
    report.At(line, "empty file_name");
  } else if (rules.spriteExists && !rules.spriteExists(*name)) {
    report.At(line, "no sprite Res/BallSkin/" + *name + " for file_name " + Quoted(*name));
  }
}
