/*
 * Answers both directions of the level and skin pairing by scanning one shared list, so
 * InitLevelRewardSkinData must run before either lookup can match.
 */
#include "data/GameSkinManager.h"

#include <algorithm>

void GameSkinManager::InitLevelRewardSkinData() {
  LevelRewardSkinData = {
      {2, "1"}, {24, "2"}, {30, "3"}, {18, "4"}, {46, "5"}, {12, "6"}, {8, "7"}, {38, "8"}, {54, "9"},
  };
}

// The pointer refers into the list and must not be kept across a refill. Level 24 gives "2", level
// 3 null.
const std::string* GameSkinManager::RewardSkinIdOfLevel(int level) {
  const auto it = std::find_if(LevelRewardSkinData.begin(), LevelRewardSkinData.end(),
                               [level](const auto& entry) { return entry.first == level; });
  return it == LevelRewardSkinData.end() ? nullptr : &it->second;
}

int GameSkinManager::RewardLevelOfSkin(std::string_view id) {
  const auto it = std::find_if(LevelRewardSkinData.begin(), LevelRewardSkinData.end(),
                               [id](const auto& entry) { return entry.second == id; });
  return it == LevelRewardSkinData.end() ? 0 : it->first;
}
