/*
 * Builds each config class from CSV text held in the test and checks the records that come out, so
 * no table file is needed. Skins get the closest look: their ids are normalised, their colours and
 * anchors parsed, and their row order kept. Level and challenge rows share the splitting of
 * map-part lists, and the language table turns columns into one map per language. The header
 * decides which column is which, so the column order varies between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/BallSkinConfig.h"
#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/LanguageConfig.h"
#include "data/MapPartList.h"

namespace {

using engine::Color;
using Ids = std::vector<std::string>;

constexpr const char* kSkinHeader = "id,file_name,trail_color,joint_anchor,price,scale,ball_effect_offset_y\r\n";

// Callers pass data rows only: seven cells in the order of kSkinHeader, each row ending in CRLF.
BallSkinConfig Skins(const std::string& rows) {
  const std::string text = kSkinHeader + rows;
  return BallSkinConfig(CSVReader::Text{"skins.csv", text});
}

// One step of an 8-bit channel is 1/255, about 0.0039, so a tolerance of 0.001 forgives float
// rounding but still catches a channel that is off by one.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

class TableClassesTest : public DataTest {};

TEST_F(TableClassesTest, SkinRowBecomesARecord) {
  const BallSkinConfig config = Skins("007,Apple,FF8800,0|-0.25,300,1.1,0.05\r\n");
  ASSERT_EQ(config.Skins().size(), 1u);
  const BallSkin& skin = config.Skins().front();
  // The id loses its leading zeros on loading, and lookups use that form: "7" finds the skin,
  // "007" does not. Code that holds an id as written in the table has to normalise it first.
  EXPECT_EQ(skin.ID, "7");
  EXPECT_EQ(skin.Name, "Apple");
  ExpectColor(skin.TrailColor, {1.0f, 136.0f / 255.0f, 0.0f, 1.0f});
  EXPECT_EQ(skin.JointAnchor, (engine::Vec2{0.0f, -0.25f}));
  EXPECT_EQ(skin.Price, 300);
  EXPECT_FLOAT_EQ(skin.scale, 1.1f);
  EXPECT_FLOAT_EQ(skin.BallEffectOffsetY, 0.05f);
  // Compares addresses: FindSkin points into the list that Skins() returns, so the pointer is good
  // only as long as the config lives.
  EXPECT_EQ(config.FindSkin("7"), &skin);
  EXPECT_EQ(config.FindSkin("007"), nullptr);
}

TEST_F(TableClassesTest, TrailColourAcceptsTheFourHexForms) {
  const Color orange{1.0f, 136.0f / 255.0f, 0.0f, 1.0f};
  // Short forms double each digit: F80 reads as FF8800, and the last 8 of F808 becomes 88 hex, an
  // alpha of 136/255, whereas the 80 of FF880080 is 128/255. Without alpha digits the colour is
  // opaque. A leading #, seven digits or a letter outside hex gives Color::Clear(), and the row is
  // still loaded.
  const struct {
    const char* text;
    Color expected;
  } cases[] = {
      {"FF8800", orange},
      {"ff8800", orange},
      {"F80", orange},
      {"FF880080", {1.0f, 136.0f / 255.0f, 0.0f, 128.0f / 255.0f}},
      {"F808", {1.0f, 136.0f / 255.0f, 0.0f, 136.0f / 255.0f}},
      {"", Color::Clear()},
      {"#FF8800", Color::Clear()},
      {"FF88001", Color::Clear()},
      {"GG8800", Color::Clear()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const BallSkinConfig config = Skins(std::string("1,Ball,") + c.text + ",0|0,0,1,0\r\n");
    ASSERT_EQ(config.Skins().size(), 1u);
    ExpectColor(config.Skins().front().TrailColor, c.expected);
  }
}

// Neither text order ("10" < "2") nor number order may decide the store's list.
TEST_F(TableClassesTest, SkinsKeepTheirRowOrder) {
  const BallSkinConfig config = Skins(
      "9,Nine,FFF,0|0,0,1,0\r\n"
      "10,Ten,FFF,0|0,0,1,0\r\n"
      "2,Two,FFF,0|0,0,1,0\r\n");
  Ids ids;
  for (const BallSkin& skin : config.Skins()) ids.push_back(skin.ID);
  EXPECT_EQ(ids, (Ids{"9", "10", "2"}));
  ASSERT_NE(config.FindSkin("10"), nullptr);
  EXPECT_EQ(config.FindSkin("10")->Name, "Ten");
}

TEST_F(TableClassesTest, RepeatedSkinIdKeepsTheFirstRowAndLogsAnError) {
  // "01" and "1" are the same id once normalised, so the clash shows only if ids are compared
  // after that step.
  const BallSkinConfig config = Skins(
      "1,First,FFF,0|0,0,1,0\r\n"
      "01,Second,FFF,0|0,0,1,0\r\n");
  ASSERT_EQ(config.Skins().size(), 1u);
  EXPECT_EQ(config.FindSkin("1")->Name, "First");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(TableClassesTest, AnchorNeedsTwoNumbersAroundABar) {
  // Spaces around either number are ignored. A different separator or an empty half gives no value
  // at all rather than a half-filled vector.
  EXPECT_EQ(BallSkinConfig::ParseAnchor(" 0.1 | -0.2 "), (engine::Vec2{0.1f, -0.2f}));
  EXPECT_EQ(BallSkinConfig::ParseAnchor("0;0"), std::nullopt);
  EXPECT_EQ(BallSkinConfig::ParseAnchor("0|"), std::nullopt);
}

TEST_F(TableClassesTest, MapPartIdsAreTrimmedPiecesBetweenBars) {
  // Split keeps empty pieces: "1||2" gives three ids with an empty one in the middle, and an empty
  // cell gives one empty id, not an empty list. Callers cannot use an empty result to detect an
  // empty cell.
  const struct {
    const char* cell;
    Ids ids;
  } cases[] = {
      {"a | b|c", {"a", "b", "c"}},
      {"12", {"12"}},
      {"1||2", {"1", "", "2"}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(MapPartList::Split(c.cell), c.ids);
  }
}

TEST_F(TableClassesTest, LevelRowsBecomeConfigsInRowOrder) {
  // The row that starts with // is skipped, so three rows after the header give two levels. An
  // empty level_extra_data cell is allowed.
  const CommonLevelConfig config(CSVReader::Text{"levels.csv",
                                                 "level_index,level_mode,level_extra_data,mapparts_config\r\n"
                                                 "1,0,,1|2|3\r\n"
                                                 "//later: a boss here\r\n"
                                                 "2,3,3,4 | 5\r\n"});
  ASSERT_EQ(config.LevelsConfigs.size(), 2u);
  EXPECT_EQ(config.LevelsConfigs[0].Mode, "0");
  EXPECT_EQ(config.LevelsConfigs[0].MapPartIDs, (Ids{"1", "2", "3"}));
  EXPECT_EQ(config.LevelsConfigs[1].Mode, CommonLevelConfig::KeysLevel);
  EXPECT_EQ(config.LevelsConfigs[1].ExtraData, "3");
  EXPECT_EQ(config.LevelsConfigs[1].MapPartIDs, (Ids{"4", "5"}));
}

TEST_F(TableClassesTest, ChallengeRowsKeepTheirLevelIndexText) {
  // The columns stand in the opposite order to the level table above, which works because they are
  // found by name. The index stays as text, so "01" keeps its zero, unlike a skin id.
  const ChallengeLevelConfig config(
      CSVReader::Text{"challenge.csv", "mapparts_config,level_index\r\n7|8,01\r\n9,2\r\n"});
  ASSERT_EQ(config.LevelsConfigs.size(), 2u);
  EXPECT_EQ(config.LevelsConfigs[0].LevelIndex, "01");
  EXPECT_EQ(config.LevelsConfigs[0].MapPartIDs, (Ids{"7", "8"}));
  EXPECT_EQ(config.LevelsConfigs[1].LevelIndex, "2");
}

TEST_F(TableClassesTest, TextRowsFillOneTablePerLanguage) {
  // Quoted cells may contain commas. The English cell holds a backslash followed by the letter n,
  // which loading turns into a real line feed; the other bytes of a text come through unchanged.
  const LanguageConfig config(CSVReader::Text{"texts.csv",
                                              "text_id,portuguese,english,chinese\r\n"
                                              "ok,Ok,OK,\xE5\xA5\xBD\r\n"
                                              "hello,\"Olá, tudo bem?\",\"Hi,\\nthere\",\xE4\xBD\xA0\xE5\xA5\xBD\r\n"});
  ASSERT_EQ(config.LanguageConfigs.size(), 3u);
  const auto& english = config.LanguageConfigs.at(engine::SystemLanguage::English);
  EXPECT_EQ(english.at("ok"), "OK");
  EXPECT_EQ(english.at("hello"), "Hi,\nthere");
  EXPECT_EQ(config.LanguageConfigs.at(engine::SystemLanguage::Portuguese).at("hello"), "Olá, tudo bem?");
  EXPECT_EQ(config.LanguageConfigs.at(engine::SystemLanguage::Chinese).at("ok"), "\xE5\xA5\xBD");
}

TEST_F(TableClassesTest, EmptyTextTableStillHasTheThreeLanguages) {
  const LanguageConfig config(CSVReader::Text{"texts.csv", "text_id,english,chinese,portuguese\r\n"});
  // The three maps exist even without rows, so at() on a language does not throw; only the lookup
  // of a text id can fail.
  for (const auto language :
       {engine::SystemLanguage::English, engine::SystemLanguage::Chinese, engine::SystemLanguage::Portuguese}) {
    ASSERT_TRUE(config.LanguageConfigs.contains(language));
    EXPECT_TRUE(config.LanguageConfigs.at(language).empty());
  }
}

}  // namespace
