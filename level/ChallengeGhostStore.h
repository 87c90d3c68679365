#pragma once
// The ghost of a challenge level's best run in the saved data: one text per level, beside
// its best time and naming that time, so a ghost that no longer belongs to the best (the
// best was changed or damaged without it) is not flown. Whatever is wrong with a stored
// ghost is logged once and the level is played without one.
#include <optional>
#include <string>
#include <string_view>

#include "level/GhostPath.h"

class ChallengeGhostStore {
 public:
  static std::string Key(std::string_view levelIndex);
  // The ghost to fly for a level whose stored best is `best`; nothing (logged) when there
  // is none, it is damaged or it belongs to another time.
  static std::optional<GhostPath> Load(std::string_view levelIndex, std::optional<float> best);
  // Stores the path of a run that has just set the best time `seconds`.
  static void Save(std::string_view levelIndex, const GhostPath& path, float seconds);
};
