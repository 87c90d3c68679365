#pragma once
// One-time migration for players coming from a version without difficulty counters: they
// are taken to have needed two starts per level and start at the middle difficulty.

class FixLevelStartCountForOldPlayer {
 public:
  static constexpr const char* NeedFixKey = "FixLevelStartCountForOldPlayer.NeedFix";

  // Runs Fix at most once per installation; the marker is cleared before Fix looks at the data.
  static void FixIfNeed();
  static void Fix();
};
