/*
 * Checks how starting, restarting and winning a level move the difficulty value, and how that
 * value sets line length and node force. The tests write counters to GameDataManager, call
 * CustomConfig and compare both its float from 0 to 1 and the stored percentage from 0 to 100. In
 * the notes below, R is the win rate from GetDesignWinPercentage: a win adds R times 0.1, and a
 * restart with R at 0 takes off 0.1. The config is a singleton, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CaseName.h"
#include "DataTestSupport.h"
#include "data/CustomConfig.h"
#include "data/GameDataManager.h"

namespace {
using hookline_tests::CaseName;
using hookline_tests::NumberName;

using Key = GameDataManager::DataKey;

class CustomConfigTest : public AdjustmentTest {
 protected:
  static CustomConfig& Config() { return CustomConfig::Instance(); }
  static GameDataManager& Data() { return GameDataManager::Instance(); }
  static int Stored() { return Data().GetIntValue(Key::CurrentAdjustedValue); }
  static int TotalStarts() { return Data().GetIntValue(Key::LevelStartCount); }
  static int LevelStarts() { return Data().GetIntValue(Key::CurrentLevelStartCount); }

  // The level rules on a win: the next level is stored before the difficulty hears of it.
  static void WinLevel(int level) {
    // OnGameFinish goes by this number: after level 1 it is 2 and nothing moves, after level 2 it
    // is 3 and the value climbs to 10.
    Data().SetIntValue(Key::NextLevel, level + 1);
    Config().OnGameFinish();
  }
  // Fills the store only; the config picks the value up at its next event, as 57 becomes 0.57 in
  // OnGameBegin.
  static void Given(int nextLevel, int stored, int totalStarts, int levelStarts) {
    Data().SetIntValue(Key::NextLevel, nextLevel);
    Data().SetIntValue(Key::CurrentAdjustedValue, stored);
    Data().SetIntValue(Key::LevelStartCount, totalStarts);
    Data().SetIntValue(Key::CurrentLevelStartCount, levelStarts);
  }
};

TEST_F(CustomConfigTest, ANewPlayersFirstLevelsStepByStep) {
  // Levels 1 and 2 won at the first try.
  Config().OnGameBegin();
  WinLevel(1);
  EXPECT_EQ(Stored(), 0);
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.0f);
  EXPECT_EQ(LevelStarts(), 0);
  Config().OnGameBegin();
  WinLevel(2);
  EXPECT_EQ(Stored(), 10);
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.1f);

  // Level 3 begins: its first start is counted.
  Config().OnGameBegin();
  EXPECT_EQ(LevelStarts(), 1);
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.1f);

  // The ball falls and restarts in place: a second start, R = 0, a full step down.
  Config().OnGameRestart();
  EXPECT_EQ(LevelStarts(), 2);
  EXPECT_FLOAT_EQ(Config().GetDesignWinPercentage(), 0.0f);
  EXPECT_EQ(Stored(), 0);
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.0f);

  // Level 3 is won: the two starts join the total, a = (4 - 3) / 2, d rises by half a step.
  WinLevel(3);
  EXPECT_EQ(TotalStarts(), 2);
  EXPECT_EQ(LevelStarts(), 0);
  EXPECT_FLOAT_EQ(Config().GetDesignWinPercentage(), 0.5f);
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.05f);
  EXPECT_EQ(Stored(), 5);

  // Taken once for all four checks, because reading the captured lines also removes them.
  const auto info = Logged(engine::log::Level::Info);
  EXPECT_TRUE(AnyStartsWith(info, "OnGameFinish Current AdjustedValue:0.05"));
  EXPECT_TRUE(AnyStartsWith(info, "designWinPercentage:0"));
  EXPECT_TRUE(AnyStartsWith(info, "OnGameRestart Current AdjustedValue:0"));
  EXPECT_TRUE(AnyStartsWith(info, "OnGameBegin Current AdjustedValue:0.1"));
}

struct RateCase {
  const char* name;
  int nextLevel;
  int totalStarts;
  int levelStarts;
  float rate;
};

// gtest finds this by argument type and prints the name instead of raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class DesignWinPercentageTest : public CustomConfigTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(DesignWinPercentageTest, BlendsTheOverallAndTheCurrentLevelShares) {
  const RateCase& c = GetParam();
  Given(c.nextLevel, 0, c.totalStarts, c.levelStarts);
  EXPECT_FLOAT_EQ(Config().GetDesignWinPercentage(), c.rate);
}

// The overall share is (next level - 3) / total starts, so 7 and 8 give 0.5, and 7 and 16 give
// 0.25. With one share present it is the rate, with none the rate is 1. Two shares are halved and
// added, 0.625 for 1 and 0.25, but a zero in either makes the rate 0.
INSTANTIATE_TEST_SUITE_P(Counters, DesignWinPercentageTest,
                         ::testing::Values(RateCase{"NoDataAtAll", 3, 0, 0, 1.0f},
                                           RateCase{"OnlyAFirstStart", 3, 0, 1, 1.0f},
                                           RateCase{"OnlyARetry", 3, 0, 2, 0.0f},
                                           RateCase{"OnlyTheOverallShare", 7, 8, 0, 0.5f},
                                           RateCase{"BothShares", 7, 16, 1, 0.5f * 1.0f + 0.5f * 0.25f},
                                           // The current share is 1 / starts in whole numbers: 0 from the second start.
                                           RateCase{"RetryWithAnOverallShare", 7, 8, 3, 0.0f},
                                           RateCase{"NothingWonAfterTheNewcomerLevels", 3, 5, 1, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CustomConfigTest, TheValueNeverLeavesZeroToOne) {
  // The restart makes this the second start, so R is 0 and 0.05 - 0.1 would fall below zero.
  Given(5, 5, 2, 1);
  Config().OnGameRestart();
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.0f);
  EXPECT_EQ(Stored(), 0);

  Given(10, 95, 0, 0);  // no data yet: R = 1
  // 0.95 + 0.1 would pass 1.
  Config().OnGameFinish();
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 1.0f);
  EXPECT_EQ(Stored(), 100);
}

TEST_F(CustomConfigTest, TheStoredValueIsTheTruncatedPercentageAndReadsBack) {
  Given(5, 57, 0, 0);
  // Counts the first start, so the restart below is the second and 1 / 2 gives 0 in whole numbers.
  Config().OnGameBegin();
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.57f);
  // A restart with a retry share: 0.57 - 0.1 = 0.47, kept as 47 and not 46.
  Config().OnGameRestart();
  EXPECT_EQ(Stored(), 47);
}

TEST_F(CustomConfigTest, ALevelThreeWinAtTheFirstStartRaisesAFullStep) {
  Given(3, 10, 0, 0);
  Config().OnGameBegin();
  // The one start joins the total, so R = (4 - 3) / 1 = 1 and 10 becomes 20.
  WinLevel(3);
  EXPECT_EQ(TotalStarts(), 1);
  EXPECT_EQ(Stored(), 20);
}

TEST_F(CustomConfigTest, TheNewcomerLevelsCountNothing) {
  for (int level : {1, 2}) {
    Given(level, 30, 4, 0);
    Config().OnGameBegin();
    Config().OnGameRestart();
    EXPECT_EQ(LevelStarts(), 0) << level;
    EXPECT_EQ(Stored(), 30) << level;
  }
  // Only level 1 is won here: winning level 2 would store 3, from where a win does raise the
  // value.
  Given(1, 30, 4, 0);
  Config().OnGameBegin();
  WinLevel(1);
  EXPECT_EQ(TotalStarts(), 4);
  EXPECT_EQ(LevelStarts(), 0);
  EXPECT_EQ(Stored(), 30);
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 0.3f);
}

TEST_F(CustomConfigTest, AReplayCountsAStartButOnlyARestartLowersTheValue) {
  Given(6, 40, 6, 1);
  Config().OnGameBegin();  // the scene loaded again
  EXPECT_EQ(LevelStarts(), 2);
  EXPECT_EQ(Stored(), 40);
}

TEST_F(CustomConfigTest, AStoredValueOutsideItsRangeIsNamedAndBroughtBack) {
  Given(5, 250, 0, 0);
  Config().OnGameBegin();
  // 2.5 is cut to 1, and the error quotes the number as stored.
  EXPECT_FLOAT_EQ(Config().AdjustedValue, 1.0f);
  EXPECT_TRUE(AnyStartsWith(Errors(), "CustomConfig: the stored GameDataManager.CurrentAdjustedValue 250"));
}

struct ReachCase {
  float value;
  GameMode mode;
  float length;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << "d=" << c.value << " mode=" << static_cast<int>(c.mode); }

class LineReachTest : public CustomConfigTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(LineReachTest, TheLineIsLongestForTheEasiestPlay) {
  Config().AdjustedValue = GetParam().value;
  EXPECT_FLOAT_EQ(Config().GetBallLineMaxLength(GetParam().mode), GetParam().length);
}

// The level length falls in a straight line from 1.5 to 0.76, so 0.5 gives 1.5 - 0.37 = 1.13.
// Challenges keep 1.0 at both values tried.
INSTANTIATE_TEST_SUITE_P(Values, LineReachTest,
                         ::testing::Values(ReachCase{0.0f, GameMode::LevelMode, 1.5f},
                                           ReachCase{1.0f, GameMode::LevelMode, 0.76f},
                                           ReachCase{0.5f, GameMode::LevelMode, 1.13f},
                                           ReachCase{0.0f, GameMode::ChallengeMode, 1.0f},
                                           ReachCase{0.7f, GameMode::ChallengeMode, 1.0f}),
                         [](const auto& p) {
                           // Zero occurs in both modes, so the mode keeps the names unique, and
                           // NumberName is used since gtest allows no decimal point in them.
                           return (p.param.mode == GameMode::ChallengeMode ? "Challenge" : "Level") +
                                  ("_difficulty_" + NumberName(p.param.value));
                         });

struct ForceCase {
  GameMode mode;
  int size;
  float force;
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << "size " << c.size << " mode=" << static_cast<int>(c.mode); }

class NodeForceTest : public CustomConfigTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(NodeForceTest, BiggerNodesAndHarderPlayDriveHarder) {
  Config().AdjustedValue = 0.5f;
  EXPECT_FLOAT_EQ(Config().GetNodeForce(GetParam().size, GetParam().mode), GetParam().force);
}

// Sizes 2 and 3 each double the force of the size before, 2.5, 5 and 10, while 0 and 4, just
// outside, give 0. A challenge pushes 1.6 times as hard at this value.
INSTANTIATE_TEST_SUITE_P(
    Sizes, NodeForceTest,
    ::testing::Values(ForceCase{GameMode::LevelMode, 1, 2.5f}, ForceCase{GameMode::LevelMode, 2, 5.0f},
                      ForceCase{GameMode::LevelMode, 3, 10.0f}, ForceCase{GameMode::LevelMode, 0, 0.0f},
                      ForceCase{GameMode::LevelMode, 4, 0.0f}, ForceCase{GameMode::ChallengeMode, 1, 4.0f},
                      ForceCase{GameMode::ChallengeMode, 2, 8.0f}, ForceCase{GameMode::ChallengeMode, 3, 16.0f}),
    [](const auto& p) {
      // The parentheses join the second literal to a std::string first; two bare literals cannot
      // be added.
      return (p.param.mode == GameMode::ChallengeMode ? "Challenge" : "Level") +
             ("_size_" + std::to_string(p.param.size));
    });

}  // namespace
