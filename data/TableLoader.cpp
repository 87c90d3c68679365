/*
 * Fills the level, skin and text managers from their tables, one after another, and then reports
 * whether all four were found. A table that fails does not stop the run; the later ones are still
 * read.
 */
#include "data/TableLoader.h"

#include "data/GameLanguagesManager.h"
#include "data/GameSkinManager.h"
#include "data/LevelsManager.h"

bool TableLoader::LoadAll() {
  LevelsManager& levels = LevelsManager::Instance();
  levels.LevelsModeLevelConfig = CommonLevelConfig(CommonLevelConfig::ResourcePath, 1);
  levels.ChallengeModeLevelConfig = ChallengeLevelConfig(ChallengeLevelConfig::ResourcePath, 1);
  levels.ChallengeModeUnlockLevel = ChallengeModeUnlockLevel;
  GameSkinManager::InitLevelRewardSkinData();

  GameSkinManager& skins = GameSkinManager::Instance();
  skins.BallSkins = BallSkinConfig(BallSkinConfig::ResourcePath, 1);

  LanguageConfig texts(LanguageConfig::ResourcePath, 1);
  // Only the parsed texts move to the manager; the local config object ends with this call.
  GameLanguagesManager::Instance().LanguageConfigs = std::move(texts.LanguageConfigs);

  return levels.LevelsModeLevelConfig.Loaded() && levels.ChallengeModeLevelConfig.Loaded() &&
         skins.BallSkins.Loaded() && texts.Loaded();
}
