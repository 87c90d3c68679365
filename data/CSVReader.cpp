/*
 * Turns the whole text into rows once, in the constructor, and answers cell queries from them
 * afterwards. Parse cuts the text at carriage returns and AddRow splits each kept line, storing
 * the cells and the line number in two vectors that share one index. Cells are stored raw, quotes
 * included, and cleaned on each read. The typed getters go through ParsedElement, which fetches
 * the text, parses it and falls back to 0 with a warning.
 */
#include "data/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "engine/system/NumberText.h"

namespace {

// Lines are cut at the carriage return, so in a CRLF file each line after the first still begins
// with its line feed. The test is exact: a line of spaces, or one with a space before the slashes,
// remains a row.
bool IsBlankOrComment(std::string_view line) { return line == "\n" || line.starts_with("\n//"); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

// std::from_chars accepts no leading plus, so one is dropped here. "+-5" keeps its plus and fails
// to parse instead of reading as -5.
std::string_view NumberBody(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace

CSVReader::CSVReader(std::string_view path, [[maybe_unused]] int dataBeginRow) : name_(path) {
  // A missing resource leaves loaded_ false and no rows. An empty but present one counts as loaded
  // and has one row with a single empty cell.
  if (const std::optional<std::string> text = engine::Resources::LoadText(path)) {
    loaded_ = true;
    Parse(*text);
  }
}

// Name and cells are copied into strings, so the caller's text need only live until the
// constructor returns.
CSVReader::CSVReader(const Text& source) : name_(source.name), loaded_(true) { Parse(source.text); }

void CSVReader::Parse(std::string_view text) {
  std::size_t start = 0;
  int lineFeedsBefore = 0;
  // The first line is kept whatever it holds, since row 0 must be the header.
  for (bool first = true;; first = false) {
    const std::size_t cr = text.find('\r', start);
    const std::string_view line = text.substr(start, cr == std::string_view::npos ? cr : cr - start);
    const int lineNumber = lineFeedsBefore + 1 + (line.starts_with('\n') ? 1 : 0);
    if (first || !IsBlankOrComment(line)) AddRow(line, lineNumber);
    lineFeedsBefore += static_cast<int>(std::count(line.begin(), line.end(), '\n'));
    if (cr == std::string_view::npos) break;
    start = cr + 1;
  }
}

void CSVReader::AddRow(std::string_view line, int lineNumber) {
  Row row = line.find('"') == std::string_view::npos ? SplitPlain(line) : SplitQuoted(line, lineNumber);
  // Removes the line feed left over from the CRLF pair, which would otherwise be part of the first
  // cell. Line feeds in later cells stay.
  if (!row.empty()) std::erase(row.front(), '\n');
  rows_.push_back(std::move(row));
  rowLines_.push_back(lineNumber);
}

CSVReader::Row CSVReader::SplitPlain(std::string_view line) {
  Row cells;
  std::size_t start = 0;
  for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
    cells.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.emplace_back(line.substr(start));
  return cells;
}

// Unlike a plain line, a line with quotes gets no empty cell after a trailing comma.
CSVReader::Row CSVReader::SplitQuoted(std::string_view line, int lineNumber) {
  // Quotes are paired from left to right. In 7,"1,5",x they stand at 2 and 6, so the comma at 4 is
  // kept and those at 1 and 7 split the line into three cells. After an unpaired quote, commas
  // split as usual.
  std::vector<std::pair<std::size_t, std::size_t>> quoted;
  for (std::size_t open = line.find('"'); open != std::string_view::npos;) {
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) {
      unpairedQuoteLines_.push_back(lineNumber);
      break;
    }
    quoted.emplace_back(open, close);
    open = line.find('"', close + 1);
  }
  const auto insideQuotes = [&quoted](std::size_t pos) {
    return std::any_of(quoted.begin(), quoted.end(), [pos](const auto& r) { return r.first < pos && pos < r.second; });
  };
  Row cells;
  std::size_t start = 0;
  // The search resumes after the comma just seen, not at start: a comma inside quotes leaves start
  // where it was, and searching from there would find the same comma forever.
  for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', comma + 1)) {
    if (insideQuotes(comma)) continue;
    cells.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  if (start < line.size()) cells.emplace_back(line.substr(start));
  return cells;
}

int CSVReader::LineOfRow(int row) const {
  return row >= 0 && row < RowCount() ? rowLines_[static_cast<std::size_t>(row)] : 0;
}

int CSVReader::ColumnIndex(std::string_view attributeName) const {
  if (rows_.empty()) return -1;
  const Row& header = rows_.front();
  // Compares with the raw header cells, so a header name written with quotes or spaces around it
  // does not match.
  const auto it = std::find(header.begin(), header.end(), attributeName);
  return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

std::optional<std::string> CSVReader::Peek(int index, std::string_view attributeName) const {
  const int column = ColumnIndex(attributeName);
  if (index < 0 || index >= RowCount() || column < 0) return std::nullopt;
  const Row& row = rows_[static_cast<std::size_t>(index)];
  if (static_cast<std::size_t>(column) >= row.size()) return std::nullopt;
  return CleanCell(row[static_cast<std::size_t>(column)]);
}

std::string CSVReader::CleanCell(std::string_view raw) {
  std::string text(raw);
  // Quotes go first, doubled ones included, so no cell can deliver a quote character.
  std::erase(text, '"');
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

std::optional<std::string> CSVReader::GetStringElementByAttribute(int index, std::string_view attributeName) const {
  // The row is checked before the column, so when both are wrong the result is the empty text, not
  // nullopt.
  if (index < 0 || index >= RowCount()) {
    engine::log::Warn("Valid Index! (" + name_ + ": row " + std::to_string(index) + " of " +
                      std::to_string(RowCount()) + ")");
    return std::string();
  }
  const int column = ColumnIndex(attributeName);
  if (column < 0) {
    engine::log::Warn("Valid Attribute Name! (" + name_ + ": no column \"" + std::string(attributeName) + "\")");
    return std::nullopt;
  }
  const Row& row = rows_[static_cast<std::size_t>(index)];
  if (static_cast<std::size_t>(column) >= row.size()) {
    engine::log::Warn(name_ + ":" + std::to_string(LineOfRow(index)) + ": the row has no cell for column \"" +
                      std::string(attributeName) + "\"");
    return std::string();
  }
  return CleanCell(row[static_cast<std::size_t>(column)]);
}

template <class T>
T CSVReader::ParsedElement(int index, std::string_view attributeName, std::optional<T> (*parse)(std::string_view),
                           const char* what) const {
  const std::optional<std::string> text = GetStringElementByAttribute(index, attributeName);
  // No text means the column is missing, which has already been warned about. Empty text from a
  // bad row or short line goes on to the parser instead.
  if (!text) return T{};
  if (const std::optional<T> value = parse(*text)) return *value;
  engine::log::Warn(name_ + ":" + std::to_string(LineOfRow(index)) + ": \"" + *text + "\" in column \"" +
                    std::string(attributeName) + "\" is not " + what);
  return T{};
}

int CSVReader::GetIntElementByAttribute(int index, std::string_view attributeName) const {
  return ParsedElement<int>(index, attributeName, &CSVReader::ParseInt, "a whole number");
}

float CSVReader::GetFloatElementByAttribute(int index, std::string_view attributeName) const {
  return ParsedElement<float>(index, attributeName, &CSVReader::ParseFloat, "a number");
}

std::optional<int> CSVReader::ParseInt(std::string_view text) {
  const std::string_view body = NumberBody(text);
  int value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  // The whole body must be consumed: "12px" and "3.5" give nothing rather than 12 and 3, and a
  // value beyond int's range gives nothing too.
  if (body.empty() || error != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return value;
}

std::optional<float> CSVReader::ParseFloat(std::string_view text) {
  const std::string_view body = NumberBody(text);
  return engine::NumberText::ParseFloat(body);
}
