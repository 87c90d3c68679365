#pragma once
// The level-start decisions that depend only on the level being played: the camera and edge
// fit, which props and pop-ups the level gets, and the line's reach.
#include "data/GameSceneConfig.h"

class LevelStart {
 public:
  // The screen shape the scene's camera size is chosen for (1624 x 750).
  static constexpr float kReferenceAspect = 2.1653333f;
  // The side edges stand this far outside the view, so the ball is gone before it wraps.
  static constexpr float kEdgeOutside = 0.25f;

  // Keeps the visible width of the reference screen: taller screens see more height only.
  static float CameraHalfHeight(float sceneHalfHeight, int screenWidth, int screenHeight);
  // Half the visible width for a camera of that half-height on that screen.
  static float HalfViewWidth(float halfHeight, int screenWidth, int screenHeight);

  static bool IsRewardLevel(const GameSceneConfig& config);
  static bool IsKeysLevel(const GameSceneConfig& config);
  // Not in challenge mode and not on a reward level.
  static bool CanThisLevelUseProps(const GameSceneConfig& config);
  static bool NeedShowSelectPropsDialog(const GameSceneConfig& config);
  // Reward, boss and keys levels open with their highlight.
  static bool HasLevelContentHighlight(const GameSceneConfig& config);
  // Perfect releases count from level 2 on, except on reward levels, and always in challenges.
  static bool CountsPerfectReleases(const GameSceneConfig& config);
  static bool InRange(int level, std::pair<int, int> range) { return level >= range.first && level <= range.second; }
};
