#pragma once
// The level tables, filled by the boot, and which levels bring a tutorial.
#include <map>
#include <string>

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/ProcessWide.h"

class LevelsManager : public ProcessWide<LevelsManager> {
 public:
  CommonLevelConfig LevelsModeLevelConfig;
  ChallengeLevelConfig ChallengeModeLevelConfig;
  // Set to 20 at boot: winning that level lights the challenge button's red dot.
  int ChallengeModeUnlockLevel = 0;

  // The first level that brings each kind of object introduces it.
  static inline const std::map<int, std::string> LevelAndTutorials{
      {4, "AccelerateLine"}, {10, "CommonNode2"},    {12, "AccelerateBall"},
      {16, "Obstacle"},      {30, "DecelerateLine"}, {40, "UnstableNode"},
  };

  int LevelCount() const { return static_cast<int>(LevelsModeLevelConfig.LevelsConfigs.size()); }
  int ChallengeLevelCount() const { return static_cast<int>(ChallengeModeLevelConfig.LevelsConfigs.size()); }

  // Level `level`, counted from 1. Callers check the range first; outside it an empty record
  // is returned and an error logged.
  const CommonLevelConfig::Config& GetLevelModeMapConfig(int level) const;
  const ChallengeLevelConfig::Config& GetChallengeModeMapConfig(int level) const;

  static bool DidLevelNeedShowTutorial(int levelIndex);
  // The tutorial's name; empty (and an error logged) for a level without one.
  static const std::string& GetTutorialType(int levelIndex);
};
