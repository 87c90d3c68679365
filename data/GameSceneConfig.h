#pragma once
// What the game scene is to play, written by whoever starts a level.
#include <map>

#include "data/ChallengeLevelConfig.h"
#include "data/CommonLevelConfig.h"
#include "data/GameMode.h"
#include "data/ProcessWide.h"
#include "data/PropsType.h"

class GameSceneConfig : public ProcessWide<GameSceneConfig> {
 public:
  GameSceneConfig();

  // Both props always present; whether each is switched on for this play.
  std::map<PropsType, bool> PropsStatus;
  GameMode Mode = GameMode::ChallengeMode;
  // Level-mode level counted from 1; a challenge start leaves it as it was.
  int LevelIndex = 1;
  CommonLevelConfig::Config LevelConfig;
  ::ChallengeLevelConfig::Config ChallengeLevelConfig;
  // A rewarded video was watched during this level.
  bool DidWatchRADThisLevel = false;

  void ResetPropsStatus();
};
