/*
 * Holds the CSV tables that ship with the game to the validator's rules, then loads them into the
 * managers and checks a few known records. A second group adds a resource folder to see which
 * table is picked up, and reads a table that does not exist. Resource roots and managers are
 * process-wide, so the fixtures reset them around the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "DataTestSupport.h"
#include "data/GameDataManager.h"
#include "data/GameLanguagesManager.h"
#include "data/GameSkinManager.h"
#include "data/LevelsManager.h"
#include "data/TableLoader.h"
#include "data/TableValidator.h"
#include "engine/resources/Resources.h"

namespace {

class ShippedTablesTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Resources::ResetRoots();
    GameLanguagesManager::ResetForTests();
    LevelsManager::ResetForTests();
    GameSkinManager::ResetForTests();
  }
};

TEST_F(ShippedTablesTest, HaveNoProblems) {
  const auto problems = TableValidator().CheckResources();
  std::string text;
  // Collects each problem with its file and line, so a failure shows the whole list at once.
  for (const TableProblem& p : problems) text += TableValidator::Format(p) + "\n";
  EXPECT_TRUE(problems.empty()) << text;
}

TEST_F(ShippedTablesTest, LoadIntoTheManagersWithoutWarnings) {
  // Must come before LoadAll: the language is fixed when the manager is made, and the last check
  // expects the English text.
  GameDataManager::Instance().SetStringValue(GameDataManager::DataKey::CurrentLanguage, "English");
  ASSERT_TRUE(TableLoader::LoadAll());
  // Read straight after loading, before the lookups below could log anything of their own.
  EXPECT_TRUE(Complaints().empty());

  const LevelsManager& levels = LevelsManager::Instance();
  EXPECT_EQ(levels.LevelCount(), 60);
  EXPECT_EQ(levels.ChallengeLevelCount(), 20);
  EXPECT_EQ(levels.ChallengeModeUnlockLevel, 20);
  EXPECT_EQ(levels.GetLevelModeMapConfig(1).MapPartIDs, levels.LevelsModeLevelConfig.LevelsConfigs.front().MapPartIDs);
  EXPECT_EQ(levels.GetLevelModeMapConfig(14).Mode, CommonLevelConfig::KeysLevel);

  const BallSkinConfig& skins = GameSkinManager::Instance().BallSkins;
  // A reward id that is absent from the skin table would leave its level with no skin to give.
  for (const auto& [level, id] : GameSkinManager::LevelRewardSkinData) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(skins.HasSkin(id));
  }
  EXPECT_EQ(GameLanguagesManager::Instance().GetTextByTextID(LanguageConfig::TextID::continue_), "Continue");
}

TEST_F(ShippedTablesTest, EarlyLevelsAreCommon) {
  ASSERT_TRUE(TableLoader::LoadAll());
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(LevelsManager::Instance().GetLevelModeMapConfig(level).Mode, "0");
  }
}

}  // namespace

namespace {

// Drops the added folder after each test too, since a later suite in the same process may not
// reset the roots itself.
class ResourceRootsTest : public ShippedTablesTest {
 protected:
  void TearDown() override {
    engine::Resources::ResetRoots();
    ShippedTablesTest::TearDown();
  }
};

// A designer's folder (--resources) replaces just the tables it holds.
TEST_F(ResourceRootsTest, ATableInAnAddedFolderIsCheckedInsteadOfTheBuiltInOne) {
  engine::Resources::AddRoot(std::filesystem::path(HOOKLINE_TEST_DATA_DIR) / "data" / "override");
  const auto problems = TableValidator().CheckResources();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].file.find("override"), std::string::npos);
  EXPECT_EQ(problems[0].line, 3);
}

TEST_F(ResourceRootsTest, MissingTableReadsAsEmpty) {
  const CSVReader reader("Data/CSV/NoSuchTable", 1);
  EXPECT_FALSE(reader.Loaded());
  EXPECT_EQ(reader.RowCount(), 0);
  EXPECT_EQ(reader.ColumnCount(), 0);
  // With zero rows even index 0 is out of range. The reader answers with an empty string and a
  // warning, so callers need no check of their own.
  EXPECT_EQ(reader.GetStringElementByAttribute(0, "id"), "");
  EXPECT_TRUE(AnyStartsWith(Warnings(), "Valid Index!"));
}

}  // namespace
