/*
 * Runs TableValidator over small CSV fixtures and checks the problems it returns. Check reads a
 * fixture from disk and passes its text, with the file name to report, to one validator built from
 * SmallRules. Clean fixtures must give an empty list; broken ones must give the expected count,
 * with the file, line and message of the first problem as listed. Two further tests pin down that
 * checking writes nothing to the log and how a problem is printed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/TableValidator.h"

namespace {

using Table = TableValidator::Table;

// Binary mode keeps CRLF and LF as they are in the file, which the line-ending fixture depends on.
// A file that cannot be opened gives an empty string rather than an error here, so a mistyped
// fixture name shows up as unexpected problems in the test.
std::string ReadFixture(const std::string& name) {
  const std::filesystem::path file =
      std::filesystem::path(HOOKLINE_TEST_DATA_DIR) / "data" / "validator" / (name + ".csv");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Small needs, so that a fixture of a few rows is a complete table.
TableRules SmallRules() {
  // The fixtures are written against these needs, so a new id or name here must be added to them
  // too. completed_progress stands in both text lists because it must exist and also carry its {0}
  // placeholder. Only the sprite name "Missing" counts as absent.
  TableRules rules;
  rules.textIds = {"ok", "completed_progress"};
  rules.formatTextIds = {"completed_progress"};
  rules.skinIds = {"1", "2"};
  rules.skinNames = {"Apple"};
  rules.spriteExists = [](std::string_view name) { return name != "Missing"; };
  return rules;
}

// One formatted problem per line, for failure messages, so that a wrong count shows what was
// actually found.
std::string Describe(const std::vector<TableProblem>& problems) {
  std::string text;
  for (const TableProblem& p : problems) text += TableValidator::Format(p) + "\n";
  return text;
}

class TableValidatorTest : public DataTest {
 protected:
  // The fixture name without its extension serves twice: to find the file and, with .csv added, as
  // the name the problems carry.
  std::vector<TableProblem> Check(Table table, const std::string& fixture) const {
    return validator_.CheckText(table, fixture + ".csv", ReadFixture(fixture));
  }
  TableValidator validator_{SmallRules()};
};

TEST_F(TableValidatorTest, CleanFixturesHaveNoProblems) {
  const struct {
    Table table;
    const char* fixture;
  } cases[] = {{Table::LevelMode, "level_clean"},
               {Table::Challenge, "challenge_clean"},
               {Table::BallSkin, "skin_clean"},
               {Table::Languages, "text_clean"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto problems = Check(c.table, c.fixture);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
  }
}

TEST_F(TableValidatorTest, EachBrokenFixtureReportsItsProblemWithItsLine) {
  const struct {
    Table table;
    const char* fixture;
    int line;
    const char* message;  // part of the first problem's message
    // An exact total, so one mistake must not set off follow-up reports. Only level_lf_only
    // expects two, and only the first of them is compared below.
    std::size_t count;
  } cases[] = {
      {Table::LevelMode, "level_unpaired_quote", 3, "double quote that no second quote closes", 1},
      {Table::LevelMode, "level_short_row", 3, "the row has 2 cells, the header 4", 1},
      {Table::LevelMode, "level_unknown_kind", 3, "unknown level kind \"4\"", 1},
      {Table::LevelMode, "level_keys_not_whole", 3, "whole number of keys, not \"2.5\"", 1},
      {Table::LevelMode, "level_empty_mapparts", 3, "empty map-part list", 1},
      {Table::LevelMode, "level_empty_mappart_id", 2, "empty map-part id in \"1||2\"", 1},
      {Table::LevelMode, "level_too_many_parts", 3, "31 map parts; a level may have at most 30", 1},
      {Table::LevelMode, "level_index_out_of_step", 3, "level_index \"3\" stands on the row of level 2", 1},
      {Table::LevelMode, "level_no_rows", 0, "no data rows", 1},
      {Table::LevelMode, "level_missing_column", 1, "no column \"level_extra_data\"", 1},
      {Table::LevelMode, "level_lf_only", 1, "LF only", 2},
      {Table::Challenge, "challenge_duplicate_index", 3, "level_index \"1\" appears twice (first on line 2)", 1},
      {Table::BallSkin, "skin_duplicate_id", 4, "skin id 2 appears twice (first on line 3)", 1},
      {Table::BallSkin, "skin_id_not_number", 4, "skin id \"x3\" is not a whole number", 1},
      {Table::BallSkin, "skin_price_not_whole", 3, "price \"12.5\" is not a whole number", 1},
      {Table::BallSkin, "skin_scale_not_number", 3, "scale \"big\" is not a number", 1},
      {Table::BallSkin, "skin_bad_anchor", 3, "joint_anchor \"0;0\"", 1},
      {Table::BallSkin, "skin_bad_colour", 3, "trail_color \"FF88Z0\"", 1},
      {Table::BallSkin, "skin_required_id_missing", 0, "no skin with id \"2\"", 1},
      {Table::BallSkin, "skin_required_name_missing", 0, "no skin with file_name \"Apple\"", 1},
      {Table::BallSkin, "skin_sprite_missing", 4, "no sprite Res/BallSkin/Missing", 1},
      {Table::Languages, "text_duplicate_id", 4, "text id \"ok\" appears twice (first on line 2)", 1},
      {Table::Languages, "text_missing_id", 0, "text id \"ok\" is missing", 1},
      {Table::Languages, "text_empty_language", 2, "text id \"ok\" has no chinese text", 1},
      {Table::Languages, "text_format_without_placeholder", 3,
       "chinese text of \"completed_progress\" lacks the placeholder {0}", 1},
      {Table::Languages, "text_missing_column", 1, "no column \"portuguese\"", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto problems = Check(c.table, c.fixture);
    // Has to stop the test on a mismatch: front() on an empty list would be undefined behaviour.
    // The fixtures after a failing one are then not checked in that run.
    ASSERT_EQ(problems.size(), c.count) << Describe(problems);
    EXPECT_EQ(problems.front().file, std::string(c.fixture) + ".csv");
    EXPECT_EQ(problems.front().line, c.line) << Describe(problems);
    EXPECT_NE(problems.front().message.find(c.message), std::string::npos) << Describe(problems);
  }
}

TEST_F(TableValidatorTest, CheckingLogsNothing) {
  // Both fixtures are known from the table above to have a problem, so there is something that
  // could have been logged.
  Check(Table::LevelMode, "level_short_row");
  Check(Table::BallSkin, "skin_bad_anchor");
  EXPECT_TRUE(Complaints().empty());
}

TEST(TableProblemFormatTest, FileLineAndMessage) {
  // A line of 0 is left out of the text together with its colon.
  EXPECT_EQ(TableValidator::Format({"a.csv", 3, "empty map-part list"}), "a.csv:3: empty map-part list");
  EXPECT_EQ(TableValidator::Format({"a.csv", 0, "the table has no data rows"}), "a.csv: the table has no data rows");
}

}  // namespace
