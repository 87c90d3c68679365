/*
 * Checks the smaller data classes that turn levels, CSV tables and saved settings into what the
 * game uses: angles, tutorials, level records, reward skins, scene defaults and texts. Tables of
 * cases run in loops under SCOPED_TRACE, so a failure names its row. Config tables are parsed from
 * text in the test and assigned straight to the managers' fields. The language tests depend on
 * order, as a manager reads the saved language once, when it is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSceneConfig.h"
#include "data/GameSkinManager.h"
#include "data/LevelsManager.h"
#include "data/PerfectAngleFormula.h"
#include "data/StartSceneConfig.h"

namespace {

using engine::SystemLanguage;

TEST(PerfectAngleFormulaTest, NarrowsFromLevelThreeToSixAndIsFixedInChallenges) {
  // The angle falls evenly from 30 at level 3 to 16 at level 6, 14/3 a level: 30 - 14/3 = 76/3 at
  // level 4. It is flat before and after that stretch.
  const struct {
    GameMode mode;
    int level;
    float degrees;
  } cases[] = {
      {GameMode::LevelMode, 1, 30.0f},        {GameMode::LevelMode, 2, 30.0f},
      {GameMode::LevelMode, 3, 30.0f},        {GameMode::LevelMode, 4, 76.0f / 3.0f},
      {GameMode::LevelMode, 5, 62.0f / 3.0f}, {GameMode::LevelMode, 6, 16.0f},
      {GameMode::LevelMode, 7, 16.0f},        {GameMode::LevelMode, 60, 16.0f},
      {GameMode::ChallengeMode, 1, 16.0f},    {GameMode::ChallengeMode, 4, 16.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " level " << c.level);
    EXPECT_NEAR(PerfectAngleFormula::Compute(c.mode, c.level), c.degrees, 1e-4f);
  }
}

class LevelsManagerTest : public DataTest {};

TEST_F(LevelsManagerTest, TutorialLevels) {
  const struct {
    int level;
    const char* tutorial;  // null: none
  } cases[] = {
      {1, nullptr},  {4, "AccelerateLine"}, {5, nullptr},           {10, "CommonNode2"},  {12, "AccelerateBall"},
      {14, nullptr}, {16, "Obstacle"},      {30, "DecelerateLine"}, {40, "UnstableNode"}, {41, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(LevelsManager::DidLevelNeedShowTutorial(c.level), c.tutorial != nullptr);
    if (c.tutorial != nullptr) {
      EXPECT_EQ(LevelsManager::GetTutorialType(c.level), c.tutorial);
    }
  }
}

TEST_F(LevelsManagerTest, LevelsCountFromOne) {
  LevelsManager levels;
  levels.LevelsModeLevelConfig = CommonLevelConfig(CSVReader::Text{
      "levels.csv", "level_index,level_mode,level_extra_data,mapparts_config\r\n1,0,,1|2\r\n2,2,,3\r\n"});
  levels.ChallengeModeLevelConfig =
      ChallengeLevelConfig(CSVReader::Text{"challenge.csv", "level_index,mapparts_config\r\n1,5\r\n2,6|7\r\n"});
  // Level 1 is the first data row, and its 1|2 splits at the bar into two ids, kept as text.
  EXPECT_EQ(levels.GetLevelModeMapConfig(1).MapPartIDs, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(levels.GetLevelModeMapConfig(2).Mode, CommonLevelConfig::BossLevel);
  EXPECT_EQ(levels.GetChallengeModeMapConfig(2).LevelIndex, "2");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LevelsManagerTest, LevelOutsideTheTableGivesAnEmptyRecordAndAnError) {
  LevelsManager levels;
  levels.LevelsModeLevelConfig = CommonLevelConfig(
      CSVReader::Text{"levels.csv", "level_index,level_mode,level_extra_data,mapparts_config\r\n1,0,,1\r\n"});
  // One below and one above the only level in the table.
  for (const int level : {0, 2}) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(levels.GetLevelModeMapConfig(level).MapPartIDs.empty());
    // Exactly one per pass, because reading the errors clears them for the next level.
    EXPECT_EQ(Errors().size(), 1u);
  }
  // This table was never assigned, and the lookup still gives an empty record.
  EXPECT_TRUE(levels.GetChallengeModeMapConfig(1).LevelIndex.empty());
}

TEST(GameSkinManagerTest, LevelRewardSkinsInTheirGivenOrder) {
  GameSkinManager::InitLevelRewardSkinData();
  GameSkinManager::InitLevelRewardSkinData();  // a second boot in one process must not double them
  // Pairs of level and skin id in the order given, not sorted by level; comparing vectors checks
  // the order as well as the content.
  const std::vector<std::pair<int, std::string>> expected{{2, "1"},  {24, "2"}, {30, "3"}, {18, "4"}, {46, "5"},
                                                          {12, "6"}, {8, "7"},  {38, "8"}, {54, "9"}};
  EXPECT_EQ(GameSkinManager::LevelRewardSkinData, expected);
  // Asserted, not expected, because the next line reads through the pointer.
  ASSERT_NE(GameSkinManager::RewardSkinIdOfLevel(2), nullptr);
  EXPECT_EQ(*GameSkinManager::RewardSkinIdOfLevel(2), "1");
  EXPECT_EQ(GameSkinManager::RewardSkinIdOfLevel(3), nullptr);
}

TEST(SceneConfigTest, BeforeAnyLevelStarts) {
  const GameSceneConfig game;
  EXPECT_EQ(game.Mode, GameMode::ChallengeMode);
  EXPECT_EQ(game.LevelIndex, 1);
  // Both props are present as false from the start, not merely absent.
  EXPECT_EQ(game.PropsStatus, (std::map<PropsType, bool>{{PropsType::Guide, false}, {PropsType::Slow, false}}));
  const StartSceneConfig start;
  EXPECT_FALSE(start.NeedShowInfoForFinishAllLevel);
  EXPECT_FALSE(start.NeedShowChallengeDialog);
}

TEST(SceneConfigTest, ResetPropsStatusSwitchesBothOff) {
  GameSceneConfig game;
  game.PropsStatus[PropsType::Guide] = true;
  game.PropsStatus[PropsType::Slow] = true;
  game.ResetPropsStatus();
  // at() throws on a missing key, so the reset has to write false and not empty the map.
  EXPECT_FALSE(game.PropsStatus.at(PropsType::Guide));
  EXPECT_FALSE(game.PropsStatus.at(PropsType::Slow));
}

class GameLanguagesManagerTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // After the store is open and before any test saves a name, so that no manager from an earlier
    // test keeps its language.
    GameLanguagesManager::ResetForTests();
  }
  void TearDown() override {
    GameLanguagesManager::ResetForTests();
    DataTest::TearDown();
  }
  static void SaveLanguage(const char* name) {
    GameDataManager::Instance().SetStringValue(GameDataManager::DataKey::CurrentLanguage, name);
  }
  static void GiveTexts(GameLanguagesManager& manager) {
    manager.LanguageConfigs = LanguageConfig(CSVReader::Text{"texts.csv",
                                                             "text_id,english,chinese,portuguese\r\n"
                                                             "ok,OK,\xE5\xA5\xBD,Ok\r\n"})
                                  .LanguageConfigs;
  }
};

TEST_F(GameLanguagesManagerTest, LanguageIsFixedWhenTheManagerIsMade) {
  SaveLanguage("Chinese");
  GameLanguagesManager& manager = GameLanguagesManager::Instance();
  GiveTexts(manager);
  // Changes the store only; the manager made above keeps Chinese and reads that column.
  SaveLanguage("English");
  EXPECT_EQ(GameLanguagesManager::Instance().CurrentLanguage, SystemLanguage::Chinese);
  EXPECT_EQ(GameLanguagesManager::Instance().GetTextByTextID("ok"), "\xE5\xA5\xBD");
}

TEST_F(GameLanguagesManagerTest, SavedNameChoosesTheLanguage) {
  // Nothing saved is a quiet Portuguese, an unknown name a Portuguese with an error.
  // ChineseSimplified is unknown too: only the whole name counts.
  const struct {
    const char* saved;  // null: never written
    SystemLanguage language;
    bool logsError;
  } cases[] = {
      {nullptr, SystemLanguage::Portuguese, false},  {"English", SystemLanguage::English, false},
      {"Chinese", SystemLanguage::Chinese, false},   {"Portuguese", SystemLanguage::Portuguese, false},
      {"Klingon", SystemLanguage::Portuguese, true}, {"ChineseSimplified", SystemLanguage::Portuguese, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved == nullptr ? "(none)" : c.saved);
    // A new store for each row, so no name carries over.
    engine::PlayerPrefs::OpenInMemory();
    if (c.saved != nullptr) SaveLanguage(c.saved);
    // Built directly, since Instance() would keep the language of the first row.
    const GameLanguagesManager manager;
    EXPECT_EQ(manager.CurrentLanguage, c.language);
    EXPECT_EQ(!Errors().empty(), c.logsError);
  }
}

TEST_F(GameLanguagesManagerTest, MissingTextShowsItsIdAndIsLoggedOnce) {
  SaveLanguage("Portuguese");
  GameLanguagesManager manager;
  GiveTexts(manager);
  EXPECT_EQ(manager.GetTextByTextID("ok"), "Ok");
  EXPECT_EQ(manager.GetTextByTextID("nowhere"), "nowhere");
  EXPECT_EQ(manager.GetTextByTextID("nowhere"), "nowhere");
  EXPECT_EQ(manager.GetTextByTextID("elsewhere"), "elsewhere");
  // Three misses but two errors: one for each missing id.
  EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
