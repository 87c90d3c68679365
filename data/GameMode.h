/*
 * Selects level or challenge play; a value-initialized GameMode means LevelMode.
 */
#pragma once

enum class GameMode : int {
  LevelMode = 0,
  ChallengeMode = 1,
};
