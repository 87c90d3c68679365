#include <gtest/gtest.h>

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
  for (const TableProblem& p : problems) text += TableValidator::Format(p) + "\n";
  EXPECT_TRUE(problems.empty()) << text;
}

TEST_F(ShippedTablesTest, LoadIntoTheManagersWithoutWarnings) {
  GameDataManager::Instance().SetStringValue(GameDataManager::DataKey::CurrentLanguage, "English");
  ASSERT_TRUE(TableLoader::LoadAll());
  EXPECT_TRUE(Complaints().empty());

  const LevelsManager& levels = LevelsManager::Instance();
  EXPECT_EQ(levels.LevelCount(), 60);
  EXPECT_EQ(levels.ChallengeLevelCount(), 20);
  EXPECT_EQ(levels.ChallengeModeUnlockLevel, 20);
  EXPECT_EQ(levels.GetLevelModeMapConfig(1).MapPartIDs, levels.LevelsModeLevelConfig.LevelsConfigs.front().MapPartIDs);
  EXPECT_EQ(levels.GetLevelModeMapConfig(14).Mode, CommonLevelConfig::KeysLevel);

  const BallSkinConfig& skins = GameSkinManager::Instance().BallSkins;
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
