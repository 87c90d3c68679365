/*
 * Feeds short texts to the CSV reader and follows them from raw lines to values: splitting into
 * rows and cells, finding a cell by row and column name, and parsing it as a number. The split
 * keeps quotes in the cells and reading a cell strips them, so the two stages expect different
 * text. Bad lookups and numbers yield a fallback and a warning, which the tests take from the log
 * captured by DataTest.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/CSVReader.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

CSVReader Read(std::string_view text) { return CSVReader(CSVReader::Text{"test.csv", text}); }

class CSVReaderTest : public DataTest {};

TEST_F(CSVReaderTest, SplitsLinesAndCellsByTheDialect) {
  // Only \r\n ends a line, and a trailing comma makes an empty cell only in a line without quotes:
  // x,y, gives three cells but the quoted form two. A // line is dropped unless it comes first,
  // where it is the header.
  const struct {
    const char* name;
    const char* text;
    Rows rows;
  } cases[] = {
      {"crlf lines", "a,b\r\n1,2\r\n3,4\r\n", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
      {"no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"lf only is one line", "a,b\nc,d\n", {{"a", "b\nc", "d\n"}}},
      {"plain trailing comma keeps an empty cell", "h1,h2,h3\r\nx,y,\r\n", {{"h1", "h2", "h3"}, {"x", "y", ""}}},
      {"quoted trailing comma adds no cell", "h1,h2\r\n\"x\",y,\r\n", {{"h1", "h2"}, {"\"x\"", "y"}}},
      {"comma inside quotes", "a,b\r\n\"Hello, world\",2\r\n", {{"a", "b"}, {"\"Hello, world\"", "2"}}},
      {"two quoted ranges", "a,b,c\r\n\"1,2\",\"3,4\",5\r\n", {{"a", "b", "c"}, {"\"1,2\"", "\"3,4\"", "5"}}},
      {"blank lines dropped", "a\r\n\r\n1\r\n\r\n\r\n", {{"a"}, {"1"}}},
      {"comment line dropped", "a,b\r\n//note,x\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"comment text as first line is the header", "//note,x\r\n1,2\r\n", {{"//note", "x"}, {"1", "2"}}},
      {"empty cells count", "a,b,c\r\n,,\r\n", {{"a", "b", "c"}, {"", "", ""}}},
      {"unpaired quote leaves commas separating", "a,b\r\n\"x,y\r\n", {{"a", "b"}, {"\"x", "y"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CSVReader reader = Read(c.text);
    EXPECT_EQ(reader.DataArray(), c.rows);
    EXPECT_EQ(reader.RowCount(), static_cast<int>(c.rows.size()));
    EXPECT_EQ(reader.ColumnCount(), static_cast<int>(c.rows.front().size()));
  }
}

TEST_F(CSVReaderTest, ReadingACellRemovesQuotesAndTurnsBackslashNIntoALineBreak) {
  // Every quote goes, even doubled ones, so the third row reads say hi with none left. The \\n in
  // this literal is a backslash and an n in the text.
  const CSVReader reader = Read("text,n\r\n\"Hello, world\",2\r\nline1\\nline2,3\r\n\"say \"\"hi\"\"\",4\r\n");
  EXPECT_EQ(reader.GetStringElementByAttribute(1, "text"), "Hello, world");
  EXPECT_EQ(reader.GetStringElementByAttribute(2, "text"), "line1\nline2");
  EXPECT_EQ(reader.GetStringElementByAttribute(3, "text"), "say hi");
  EXPECT_EQ(reader.GetIntElementByAttribute(2, "n"), 3);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(CSVReaderTest, ColumnsAreFoundByNameInAnyOrder) {
  const CSVReader reader = Read("b,a\r\n2,1\r\n");
  EXPECT_EQ(reader.GetStringElementByAttribute(1, "a"), "1");
  EXPECT_EQ(reader.GetStringElementByAttribute(0, "b"), "b");  // the header is row 0
}

TEST_F(CSVReaderTest, RowOutsideTheTableWarnsValidIndexAndGivesEmptyText) {
  const CSVReader reader = Read("a\r\n1\r\n");
  // The first index past the end, 2 here, and one below the start.
  for (const int row : {reader.RowCount(), -1}) {
    SCOPED_TRACE(row);
    // An optional holding empty text, unlike the nullopt that an unknown column gives.
    EXPECT_EQ(reader.GetStringElementByAttribute(row, "a"), std::optional<std::string>(""));
    EXPECT_TRUE(AnyStartsWith(Warnings(), "Valid Index!"));
  }
}

TEST_F(CSVReaderTest, UnknownColumnWarnsValidAttributeNameAndGivesNoText) {
  const CSVReader reader = Read("a\r\n1\r\n");
  // Names match by case, so A does not find a.
  EXPECT_EQ(reader.GetStringElementByAttribute(1, "A"), std::nullopt);
  EXPECT_TRUE(AnyStartsWith(Warnings(), "Valid Attribute Name!"));
  EXPECT_EQ(reader.GetIntElementByAttribute(1, "b"), 0);
}

TEST_F(CSVReaderTest, ShortRowGivesEmptyTextWithAWarningNamingTheLine) {
  const CSVReader reader = Read("a,b\r\n1\r\n");
  EXPECT_EQ(reader.GetStringElementByAttribute(1, "b"), "");
  const auto warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("test.csv:2"), std::string::npos);
}

TEST_F(CSVReaderTest, NumberThatDoesNotParseReadsZeroWithAWarning) {
  const CSVReader reader = Read("n\r\nabc\r\n");
  EXPECT_EQ(reader.GetIntElementByAttribute(1, "n"), 0);
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(CSVReaderTest, RowsRememberTheirLineInTheFile) {
  const CSVReader reader = Read("a\r\n//c\r\n\r\n1\r\n\"2\r\n");
  EXPECT_EQ(reader.LineOfRow(0), 1);
  EXPECT_EQ(reader.LineOfRow(1), 4);
  EXPECT_EQ(reader.LineOfRow(2), 5);
  EXPECT_EQ(reader.UnpairedQuoteLines(), std::vector<int>{5});
}

TEST_F(CSVReaderTest, NumbersAreDecimalTextWithAPoint) {
  // Apart from spaces around it, the whole cell must be a number, so 12abc fails, and 0.25 is no
  // int rather than 0. 2147483648 is one past INT_MAX but still a float.
  const struct {
    const char* text;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  } cases[] = {
      {"007", 7, 7.0f},
      {" 12 ", 12, 12.0f},
      {"+3", 3, 3.0f},
      {"-2", -2, -2.0f},
      {"0.25", std::nullopt, 0.25f},
      {"-0.25", std::nullopt, -0.25f},
      {"1,5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"2147483648", std::nullopt, 2147483648.0f},
      {"+-1", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CSVReader::ParseInt(c.text), c.asInt);
    EXPECT_EQ(CSVReader::ParseFloat(c.text), c.asFloat);
  }
}

}  // namespace
