#pragma once
// One-shot requests from the game scene to the start menu; the menu clears what it acts on.
#include "data/ProcessWide.h"

class StartSceneConfig : public ProcessWide<StartSceneConfig> {
 public:
  bool NeedShowInfoForFinishAllLevel = false;
  bool NeedShowChallengeDialog = false;
};
