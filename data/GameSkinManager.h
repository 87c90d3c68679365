#pragma once
// The skin table, filled by the boot, and which skin winning a level offers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/BallSkinConfig.h"
#include "data/ProcessWide.h"

class GameSkinManager : public ProcessWide<GameSkinManager> {
 public:
  BallSkinConfig BallSkins;

  // Level number to skin id, in the order InitLevelRewardSkinData adds them.
  static inline std::vector<std::pair<int, std::string>> LevelRewardSkinData;

  // Fills LevelRewardSkinData with the nine level rewards (again from scratch if called twice).
  static void InitLevelRewardSkinData();
  // The id of the skin that winning `level` offers, or null.
  static const std::string* RewardSkinIdOfLevel(int level);
  // The level whose win offers the skin `id`, or 0.
  static int RewardLevelOfSkin(std::string_view id);
};
