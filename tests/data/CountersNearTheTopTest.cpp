// Counters and balances near the top of the int range: every addition and the migration's
// doubling stop at the top instead of wrapping to a negative number, and the difficulty
// value stays a percentage whatever the counts say.
#include <gtest/gtest.h>

#include <climits>

#include "DataTestSupport.h"
#include "data/CustomConfig.h"
#include "data/FixLevelStartCountForOldPlayer.h"
#include "data/GameDataManager.h"

namespace {

using Key = GameDataManager::DataKey;

class CountersNearTheTop : public AdjustmentTest {
 protected:
  static GameDataManager& Data() { return GameDataManager::Instance(); }
};

TEST_F(CountersNearTheTop, AnAdditionStopsAtTheTopAndReadsTheDefaultFirst) {
  Data().SetIntValue(Key::Coins, 2147483600);
  EXPECT_EQ(Data().AddIntValue(Key::Coins, 100), INT_MAX);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), INT_MAX);
  EXPECT_EQ(Data().AddIntValue(Key::NextLevel, 1), 2) << "a key never written starts from its default";
  EXPECT_EQ(Data().AddIntValue(Key::Coins, -INT_MAX), 0);
}

TEST_F(CountersNearTheTop, TheDifficultyCountersStopAtTheTop) {
  Data().SetIntValue(Key::NextLevel, 40);
  Data().SetIntValue(Key::CurrentAdjustedValue, 50);
  Data().SetIntValue(Key::LevelStartCount, INT_MAX - 1);
  Data().SetIntValue(Key::CurrentLevelStartCount, INT_MAX);
  CustomConfig::Instance().OnGameBegin();
  EXPECT_EQ(Data().GetIntValue(Key::CurrentLevelStartCount), INT_MAX) << "the level start count";
  CustomConfig::Instance().OnGameFinish();
  EXPECT_EQ(Data().GetIntValue(Key::LevelStartCount), INT_MAX);
  EXPECT_EQ(Data().GetIntValue(Key::CurrentLevelStartCount), 0);
}

// Far more levels won than starts counted (an edited save): the design win rate is huge, and
// a restart would push the value far past 1 and then into an int it cannot fit.
TEST_F(CountersNearTheTop, TheAdjustedValueStaysAPercentageWhateverTheCounts) {
  Data().SetIntValue(Key::NextLevel, INT_MAX);
  Data().SetIntValue(Key::CurrentAdjustedValue, 50);
  Data().SetIntValue(Key::LevelStartCount, 1);
  Data().SetIntValue(Key::CurrentLevelStartCount, 0);
  CustomConfig::Instance().OnGameRestart();
  EXPECT_EQ(Data().GetIntValue(Key::CurrentAdjustedValue), 100);
  EXPECT_FLOAT_EQ(CustomConfig::Instance().AdjustedValue, 1.0f);
}

TEST_F(CountersNearTheTop, TheOldPlayersFixDoublesUpToTheTop) {
  Data().SetIntValue(Key::NextLevel, INT_MAX);
  FixLevelStartCountForOldPlayer::Fix();
  EXPECT_EQ(Data().GetIntValue(Key::LevelStartCount), INT_MAX);
  Data().SetIntValue(Key::NextLevel, INT_MIN);
  Data().SetIntValue(Key::LevelStartCount, 7);
  FixLevelStartCountForOldPlayer::Fix();
  EXPECT_EQ(Data().GetIntValue(Key::LevelStartCount), 7) << "no levels passed: nothing to fix";
}

}  // namespace
