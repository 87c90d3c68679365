#pragma once
// The game's tuning constants. PerfectAngle is the one value that changes while the game
// runs: every start of the game scene recomputes it for the level (see PerfectAngleFormula).
#include <set>
#include <utility>

#include "engine/system/SystemLanguage.h"

struct GlobalConfig {
  static inline float PerfectAngle = 10.0f;
  static constexpr float CommonPerfectAngle = 8.0f;
  static constexpr float NewPlayerPerfectAngle = 15.0f;
  static constexpr int PerfectAngleBecameSmallLevel = 3;
  static constexpr int PerfectAngleMinLevel = 6;

  static constexpr int CoinsBeforeWatchingWinPanelAds = 25;
  static constexpr int CoinsAfterWatchingWinPanelAds = 200;
  static constexpr int CoinsAfterWatchingNotEnoughDialogAds = 100;

  static constexpr engine::SystemLanguage DefaultLanguage = engine::SystemLanguage::Portuguese;

  static constexpr float BecomeSlowScale = 0.15f;
  static constexpr float BecomeSlowTime = 3.0f;
  static constexpr float ResumeSlowTime = 1.0f;
  static constexpr int ResumeSlowTimesPerLevel = 3;

  static constexpr float BallLineMinLinkLength = 0.75f;
  static constexpr float DefaultBallLineMaxLength = 1.5f;
  static constexpr float DefaultBallLineMinLength = 0.76f;

  static constexpr int SelectPropsDialogBeginShowLevel = 7;
  static constexpr int FreeSpinTimes = 3;
  static constexpr int FreeClaimCoinTime = 5;
  static constexpr float MainSceneLoadingTime = 1.0f;
  static constexpr bool EnableLeaderboard = false;

  // (first level, last level), both included.
  static inline const std::pair<int, int> AutoUseGuidanceLevel{2, 6};
  static inline const std::pair<int, int> AutoUseSlowDownLevel{5, 6};
  // Level-mode levels the direction check lets through; none in this game.
  static inline const std::set<int> AllWaysWin{};
  static inline const int AdsBeginLevel = 2;
};
