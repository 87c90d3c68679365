/*
 * Seeds the difficulty counters once: the marker is tested and cleared before NextLevel decides
 * whether there is anything to write.
 */
#include "data/FixLevelStartCountForOldPlayer.h"

#include "core/SaturatingInt.h"
#include "data/GameDataManager.h"

void FixLevelStartCountForOldPlayer::FixIfNeed() {
  GameDataManager& data = GameDataManager::Instance();
  if (data.GetIntValue(NeedFixKey, 1) != 1) return;
  data.SetIntValue(NeedFixKey, 0);
  Fix();
}

void FixLevelStartCountForOldPlayer::Fix() {
  using Key = GameDataManager::DataKey;
  GameDataManager& data = GameDataManager::Instance();
  // NextLevel 10 gives 7 passed levels and 14 starts; 3 or less writes nothing.
  const int passedLevels = SaturatingInt::Add(data.GetIntValue(Key::NextLevel), -3);
  if (passedLevels <= 0) return;
  data.SetIntValue(Key::LevelStartCount, SaturatingInt::Multiply(2, passedLevels));
  data.SetIntValue(Key::CurrentAdjustedValue, 50);
}
