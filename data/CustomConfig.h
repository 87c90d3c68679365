#pragma once
// The difficulty of level mode: one value d from 0 (easiest) to 1, kept across launches.
// A level won raises d in proportion to the player's win rate; an in-place restart after a
// fall lowers it. d sets the line's reach (longer when low) and the nodes' swing force
// (stronger when high). Challenge mode ignores it and plays at the hard end.
#include <string>

#include "data/GameMode.h"
#include "data/ProcessWide.h"

class CustomConfig : public ProcessWide<CustomConfig> {
 public:
  // The largest change of d per event.
  static inline float Step = 0.1f;
  // The weight of the current level's share in the blended win rate.
  static inline float CurrentLevelDataWeights = 0.5f;
  // The first levels are a newcomer stretch the counters skip.
  static constexpr int NewPlayerLevelCount = 2;

  // The current d; 0 until the first OnGameBegin.
  float AdjustedValue = 0.0f;

  // Every start of the game scene, in either mode, before the level is built.
  void OnGameBegin();
  // The ball is put back at its start after a fall, without reloading the scene.
  void OnGameRestart();
  // A level-mode level was won; NextLevel has already moved on.
  void OnGameFinish();
  void AddCurrentLevelStartCount();
  // The win rate R (0 to 1) that drives the changes, from the stored counters now.
  float GetDesignWinPercentage() const;

  // The longest line of the ball: 1.5 at d = 0 down to 0.76 at d = 1; 1.0 in challenge mode.
  float GetBallLineMaxLength(GameMode mode) const;
  // A node's swing force for its size (1, 2, 3; any other size 0): base 1, 2 or 4, times
  // 1 + 3 d, so four times base at the hardest; challenge mode always the hardest.
  float GetNodeForce(int nodeSize, GameMode mode) const;

  // A float as the debug log writes it: the shortest text that reads back the same.
  static std::string FloatText(float value);

 private:
  static bool PastNewcomerLevels();
  static float StoredValue();
  void Store(float d);
};
