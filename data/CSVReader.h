#pragma once
// A comma-separated table in the game's own small dialect: lines end at carriage returns,
// blank and "//" comment lines after the first are skipped, commas inside double quotes
// stay in their cell, and a cell's backslash-n reads as a line break. Row 0 is the header;
// cells are addressed by row number and column name. Parsed once, never changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSVReader {
 public:
  using Row = std::vector<std::string>;

  // A table handed over as text (tests, the validator); `name` labels log messages.
  struct Text {
    std::string_view name;
    std::string_view text;
  };

  // An empty table (no rows), the state of a manager before the boot fills it.
  CSVReader() = default;
  // Loads the text resource at `path` (engine::Resources) and parses it. A missing resource
  // gives an empty table. `dataBeginRow` is kept for the callers' sake: data always begin
  // at row 1.
  CSVReader(std::string_view path, int dataBeginRow);
  explicit CSVReader(const Text& source);

  const std::vector<Row>& DataArray() const { return rows_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColumnCount() const { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }

  // The cleaned cell (quotes removed, backslash-n turned into a line break). A row number
  // outside the table warns "Valid Index!" and gives the empty text; a column the header
  // lacks warns "Valid Attribute Name!" and gives no text (nullopt).
  std::optional<std::string> GetStringElementByAttribute(int index, std::string_view attributeName) const;
  // The cell as a decimal number; 0 (with a warning naming the cell) when it does not parse.
  int GetIntElementByAttribute(int index, std::string_view attributeName) const;
  float GetFloatElementByAttribute(int index, std::string_view attributeName) const;

  // What the tables are checked with (TableValidator).
  const std::string& Name() const { return name_; }
  bool Loaded() const { return loaded_; }
  // The 1-based line of the file a row came from (counting line feeds, as an editor does).
  int LineOfRow(int row) const;
  // Lines holding a quote that no second quote closes.
  const std::vector<int>& UnpairedQuoteLines() const { return unpairedQuoteLines_; }
  // Position of the first header cell equal to `attributeName`, or -1.
  int ColumnIndex(std::string_view attributeName) const;
  // The cleaned cell, or nothing when the row, the column or the cell is missing; logs nothing.
  std::optional<std::string> Peek(int index, std::string_view attributeName) const;

  static std::string CleanCell(std::string_view raw);
  // Locale-independent; surrounding white space and one leading '+' are accepted.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

 private:
  // The cell read by `parse`; 0 (with a warning naming the place and `what` it should be)
  // when it does not parse.
  template <class T>
  T ParsedElement(int index, std::string_view attributeName, std::optional<T> (*parse)(std::string_view),
                  const char* what) const;
  void Parse(std::string_view text);
  void AddRow(std::string_view line, int lineNumber);
  static Row SplitPlain(std::string_view line);
  Row SplitQuoted(std::string_view line, int lineNumber);

  std::string name_;
  bool loaded_ = false;
  std::vector<Row> rows_;
  std::vector<int> rowLines_;
  std::vector<int> unpairedQuoteLines_;
};
