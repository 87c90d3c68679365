/*
 * Checks the typed settings layer on top of PlayerPrefs and the one-time migration that seeds the
 * level counters. A read takes the stored value if the key exists, then a fallback passed by the
 * caller, then the declared default, and last the type's zero. The tests write through one layer
 * and read through the other, because both work on the same keys. Each test starts with an empty
 * in-memory store.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "DataTestSupport.h"
#include "data/FixLevelStartCountForOldPlayer.h"
#include "data/GameDataManager.h"

namespace {

using Key = GameDataManager::DataKey;
using engine::PlayerPrefs;

// The manager is one object for the whole run while the store is reopened for each test, so its
// reads must follow the current store.
GameDataManager& Data() { return GameDataManager::Instance(); }

class GameDataManagerTest : public DataTest {};

TEST_F(GameDataManagerTest, FreshInstallReadsTheDeclaredDefaults) {
  struct Case {
    const char* key;
    std::variant<int, bool, std::string> expected;
  };
  const Case cases[] = {
      {Key::NextLevel, 1},
      {Key::Coins, 0},
      {Key::IsSoundOn, true},
      {Key::IsVibratorOn, true},
      {Key::FirstShowSelectPropsDialog, true},
      {Key::ShowSkinStoreRedPoint, false},
      {Key::CurrentBallSkin, std::string()},
      {Key::CurrentLanguage, std::string("Portuguese")},
      {Key::FirstOpenDate, std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The type held by the variant picks the getter, so one of the three branches runs per case.
    if (const int* i = std::get_if<int>(&c.expected)) {
      EXPECT_EQ(Data().GetIntValue(c.key), *i);
    }
    if (const bool* b = std::get_if<bool>(&c.expected)) {
      EXPECT_EQ(Data().GetBoolValue(c.key), *b);
    }
    if (const auto* s = std::get_if<std::string>(&c.expected)) {
      EXPECT_EQ(Data().GetStringValue(c.key), *s);
    }
  }
}

TEST_F(GameDataManagerTest, FreshInstallOwnsNoSkinAndHasNoChallengeBest) {
  // Keys for single skins and challenges are a prefix plus a number. Such a key reads as false
  // here, or as the caller's fallback, exactly as passed, in the case of the best time text.
  EXPECT_FALSE(Data().GetBoolValue(std::string(Key::UnlockBallSkinPre) + "1"));
  EXPECT_EQ(PlayerPrefs::GetInt(std::string(Key::UnlockBallSkinPre) + "1", 0), 0);
  EXPECT_EQ(Data().GetStringValue(std::string(Key::ChallengeBestPre) + "3", "-1.00"), "-1.00");
}

TEST_F(GameDataManagerTest, KeyWithoutDefaultFallsBackToTheTypesZero) {
  EXPECT_EQ(Data().GetIntValue("GameDataManager.NeverWritten"), 0);
  EXPECT_FALSE(Data().GetBoolValue("GameDataManager.NeverWritten"));
  EXPECT_EQ(Data().GetStringValue("GameDataManager.NeverWritten"), "");
}

// Any number but 1 is false, unlike the usual C++ rule that nonzero is true.
TEST_F(GameDataManagerTest, BoolIsTrueExactlyWhenTheStoredIntIsOne) {
  const struct {
    int stored;
    bool expected;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetInt(Key::IsSoundOn, c.stored);
    EXPECT_EQ(Data().GetBoolValue(Key::IsSoundOn), c.expected);
    // A fallback of true must not win over a stored value that reads as false.
    EXPECT_EQ(Data().GetBoolValue(Key::IsSoundOn, true), c.expected);
  }
}

// Presence of the key decides, not its value. The defaults here are true, 1 and "Portuguese", so
// testing for zero or empty text would bring them back over the player's own choice.
TEST_F(GameDataManagerTest, StoredZeroBeatsATrueDefault) {
  Data().SetBoolValue(Key::IsSoundOn, false);
  EXPECT_FALSE(Data().GetBoolValue(Key::IsSoundOn));
  Data().SetIntValue(Key::NextLevel, 0);
  EXPECT_EQ(Data().GetIntValue(Key::NextLevel), 0);
  Data().SetStringValue(Key::CurrentLanguage, "");
  EXPECT_EQ(Data().GetStringValue(Key::CurrentLanguage), "");
}

TEST_F(GameDataManagerTest, ExplicitFallbackIgnoresTheDefaultsTable) {
  EXPECT_EQ(Data().GetIntValue(Key::NextLevel, 7), 7);
  // The table says true for this key, but a fallback given in the call takes its place.
  EXPECT_FALSE(Data().GetBoolValue(Key::IsSoundOn, false));
  EXPECT_EQ(Data().GetStringValue(Key::CurrentLanguage, "English"), "English");
}

// Code that reads the store directly must see what the typed layer wrote, and back.
TEST_F(GameDataManagerTest, TypedAccessAndDirectStoreAccessAgree) {
  const std::string unlock = std::string(Key::UnlockBallSkinPre) + "7";
  Data().SetBoolValue(unlock, true);
  // A bool is stored as the int 1, which is what direct readers of the store look for.
  EXPECT_EQ(PlayerPrefs::GetInt(unlock, 0), 1);
  PlayerPrefs::SetInt(Key::Coins, 250);
  EXPECT_EQ(Data().GetIntValue(Key::Coins), 250);
  EXPECT_EQ(Data().GetIntValue(Key::IsVibratorOn), 1);  // a bool default read as its int
}

class MigrationTest : public DataTest {};

// Migration starts when the next level is 4 or more. Both migrating cases fit two starts per level
// beyond 3: level 4 gives 2 and level 10 gives 2 * 7 = 14. The difficulty value is seeded with 50.
TEST_F(MigrationTest, SeedsTheCountersOnlyForPlayersPastLevelThree) {
  const struct {
    int nextLevel;  // 0: never written
    bool migrates;
    int levelStartCount;
  } cases[] = {{0, false, 0}, {1, false, 0}, {3, false, 0}, {4, true, 2}, {10, true, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nextLevel);
    // A new store for each case: the marker cleared by the case before would otherwise stop the
    // migration.
    PlayerPrefs::OpenInMemory();
    if (c.nextLevel > 0) Data().SetIntValue(Key::NextLevel, c.nextLevel);
    FixLevelStartCountForOldPlayer::FixIfNeed();
    // The fallback -1 tells a marker that was written as 0 from one that was never written. It is
    // cleared even when nothing is migrated.
    EXPECT_EQ(PlayerPrefs::GetInt(FixLevelStartCountForOldPlayer::NeedFixKey, -1), 0);
    // Presence is checked separately because a missing counter also reads as 0.
    EXPECT_EQ(PlayerPrefs::HasKey(Key::LevelStartCount), c.migrates);
    EXPECT_EQ(PlayerPrefs::HasKey(Key::CurrentAdjustedValue), c.migrates);
    EXPECT_EQ(Data().GetIntValue(Key::LevelStartCount), c.levelStartCount);
    EXPECT_EQ(Data().GetIntValue(Key::CurrentAdjustedValue), c.migrates ? 50 : 0);
  }
}

TEST_F(MigrationTest, RunsOncePerInstallation) {
  FixLevelStartCountForOldPlayer::FixIfNeed();  // a new player: marker cleared, nothing else
  // Level 10 would migrate on a first run, but the call above has already used up the single
  // chance.
  Data().SetIntValue(Key::NextLevel, 10);
  FixLevelStartCountForOldPlayer::FixIfNeed();
  EXPECT_FALSE(PlayerPrefs::HasKey(Key::LevelStartCount));
  EXPECT_FALSE(PlayerPrefs::HasKey(Key::CurrentAdjustedValue));
}

TEST_F(MigrationTest, AnyMarkerOtherThanOneMeansDone) {
  PlayerPrefs::SetInt(FixLevelStartCountForOldPlayer::NeedFixKey, 2);
  Data().SetIntValue(Key::NextLevel, 8);
  FixLevelStartCountForOldPlayer::FixIfNeed();
  EXPECT_FALSE(PlayerPrefs::HasKey(Key::LevelStartCount));
  // The odd marker is left as it was and not normalised to 0. A missing marker, by contrast, lets
  // the migration run, as the fresh stores above show.
  EXPECT_EQ(PlayerPrefs::GetInt(FixLevelStartCountForOldPlayer::NeedFixKey), 2);
}

}  // namespace
