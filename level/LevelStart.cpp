/*
 * Answers level-start questions from the arguments alone, without state of its own. The two camera
 * functions are used as a pair, the half height of the first feeding the second, and the rules on
 * props, highlight and perfect releases build on the level's mode and index.
 */
#include "level/LevelStart.h"

#include "data/GlobalConfig.h"

float LevelStart::CameraHalfHeight(float sceneHalfHeight, int screenWidth, int screenHeight) {
  // With a scene half height of 5, a 750 x 1500 screen gives 5 * 2 / 2.1653 = 4.618, and
  // HalfViewWidth turns that into 2.309, the same as on 750 x 1624. Both sizes must be above zero.
  return sceneHalfHeight * (static_cast<float>(screenHeight) / static_cast<float>(screenWidth)) / kReferenceAspect;
}

float LevelStart::HalfViewWidth(float halfHeight, int screenWidth, int screenHeight) {
  return halfHeight * static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
}

bool LevelStart::IsRewardLevel(const GameSceneConfig& config) {
  return config.LevelConfig.Mode == CommonLevelConfig::RewardLevel;
}

bool LevelStart::IsKeysLevel(const GameSceneConfig& config) {
  return config.LevelConfig.Mode == CommonLevelConfig::KeysLevel;
}

bool LevelStart::CanThisLevelUseProps(const GameSceneConfig& config) {
  return config.Mode != GameMode::ChallengeMode && !IsRewardLevel(config);
}

bool LevelStart::NeedShowSelectPropsDialog(const GameSceneConfig& config) {
  return CanThisLevelUseProps(config) && config.LevelIndex >= GlobalConfig::SelectPropsDialogBeginShowLevel;
}

bool LevelStart::HasLevelContentHighlight(const GameSceneConfig& config) {
  if (config.Mode != GameMode::LevelMode) return false;
  const std::string& kind = config.LevelConfig.Mode;
  return kind == CommonLevelConfig::RewardLevel || kind == CommonLevelConfig::BossLevel ||
         kind == CommonLevelConfig::KeysLevel;
}

bool LevelStart::CountsPerfectReleases(const GameSceneConfig& config) {
  // Challenge mode is settled first, so neither a reward record nor level index 1 can switch the
  // count off there.
  if (config.Mode == GameMode::ChallengeMode) return true;
  return !IsRewardLevel(config) && config.LevelIndex > 1;
}
