/*
 * Runs language tables through the glyph check and compares the problems it returns. Small CSV
 * texts are built in memory, read by a CSVReader and checked, while the last test checks the table
 * loaded from its resource path. The cases cover characters a font lacks, text that must pass,
 * broken UTF-8 and a font that cannot be opened. The font library is shared static state, so the
 * test that changes it resets it before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/TextGlyphCheck.h"
#include "data/LanguageConfig.h"
#include "engine/render/FontLibrary.h"

namespace {

std::vector<TableProblem> CheckTable(const std::string& text) {
  const CSVReader table(CSVReader::Text{"fixture", text});
  return TextGlyphCheck::Check(table, "Languages.csv");
}

struct GlyphCase {
  const char* name;
  const char* row;       // one data row: text_id,english,chinese,portuguese
  const char* reported;  // what the one problem must say
};

class TextGlyphCheckTest : public ::testing::TestWithParam<GlyphCase> {};

// Each row holds one character its language's font lacks: Chinese in a DejaVu column, a
// Tamil letter in the Chinese column, a Chinese character among the Portuguese.
TEST_P(TextGlyphCheckTest, NamesTheCharacterTheFontLacks) {
  const std::string table =
      std::string("text_id,english,chinese,portuguese\r\n") + "ok,OK,好,OK\r\n" + GetParam().row + "\r\n";
  const auto problems = CheckTable(table);
  // Exactly one also holds for the row with "菜菜": a character repeated in one text is reported
  // once.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "Languages.csv");
  EXPECT_EQ(problems[0].line, 3);
  EXPECT_NE(problems[0].message.find(GetParam().reported), std::string::npos) << problems[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TextGlyphCheckTest,
    ::testing::Values(GlyphCase{"EnglishWithChinese", "menu,Menu 菜,菜单,Menu",
                                "the english text of \"menu\" has '菜' (U+83DC), which DejaVu Sans lacks"},
                      GlyphCase{"ChineseWithTamil", "menu,Menu,菜单 அ,Menu",
                                "the chinese text of \"menu\" has 'அ' (U+0B85), which WenQuanYi Micro Hei lacks"},
                      GlyphCase{"PortugueseWithChineseTwice", "menu,Menu,菜单,Menu 菜菜",
                                "the portuguese text of \"menu\" has '菜' (U+83DC), which DejaVu Sans lacks"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextGlyphCheckTables, AccentsLineBreaksAndPlaceholdersNeedNoExtraGlyphs) {
  // The doubled backslash puts a backslash and an n in the cell, not a real line break. The last
  // row is quoted because its text holds a comma.
  const auto problems = CheckTable(
      "text_id,english,chinese,portuguese\r\n"
      "settings,Settings,设置,Configurações\r\n"
      "fail_dialog_des_4,Not enough keys!\\nGo on.,钥匙不够！\\n继续。,Faltaram chaves!\\nVá.\r\n"
      "level_mode_key_des,Collect {0} keys,收集 {0} 把钥匙,\"Pegue {0} chaves, já\"\r\n");
  EXPECT_TRUE(problems.empty()) << problems.front().message;
}

TEST(TextGlyphCheckTables, BrokenUtf8IsReportedNotRead) {
  // 0xC3 opens a two-byte sequence, but K (0x4B) is no continuation byte.
  const auto problems = CheckTable(std::string("text_id,english,chinese,portuguese\r\nok,O\xC3K,好,OK\r\n"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "the english text of \"ok\" is not valid UTF-8");
}

TEST(TextGlyphCheckTables, AMissingFontIsOneProblemPerLanguageItServes) {
  engine::FontLibrary::Reset();
  engine::FontLibrary::SetSystemLookup(false);
  engine::FontLibrary::SetFamilyFile(std::string(engine::FontLibrary::kChinese), "/no/such/font.ttc");
  const auto problems = CheckTable("text_id,english,chinese,portuguese\r\nok,OK,好,OK\r\n");
  // Reset before the assertions: a failed ASSERT leaves the test at once and would hand the
  // missing font to later tests.
  engine::FontLibrary::Reset();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 0);
  EXPECT_NE(problems[0].message.find("WenQuanYi Micro Hei of the chinese texts cannot be opened"), std::string::npos)
      << problems[0].message;
}

TEST(TextGlyphCheckTables, TheShippedTextsAllHaveTheirGlyphs) {
  const CSVReader table(LanguageConfig::ResourcePath, 1);
  // Without this an empty table would pass, having no text to complain about.
  ASSERT_GT(table.RowCount(), 90);
  const auto problems = TextGlyphCheck::Check(table, "Languages.csv");
  for (const auto& problem : problems) ADD_FAILURE() << problem.line << ": " << problem.message;
}

}  // namespace
