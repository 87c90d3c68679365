#pragma once
// State of the level being played.

enum class GameStatus : int {
  StandBy = 0,
  Playing = 1,
  Fail = 2,
  Win = 3,
};
