/*
 * Drives the static PlayerPrefs store through its public calls and checks what it returns in the
 * same session, after a reopen, to a second SQLite connection and after a killed process. The
 * whole test program shares one store, so the fixture gives every test a fresh folder and
 * afterwards switches to an empty store in memory. A test opens the store before it sets values
 * and closes it before it edits rows with raw SQL.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "StoreFixture.h"
#include "engine/store/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public StoreFixture {};

TEST_F(PlayerPrefsTest, SetValuesAreReadBackAndMissingKeysGiveTheFallback) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_TRUE(PlayerPrefs::IsSavingToDisk());
  EXPECT_FALSE(PlayerPrefs::HasKey("GameDataManager.Coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.Coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.NextLevel", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("GameDataManager.Language", "Portuguese"), "Portuguese");
  PlayerPrefs::SetInt("GameDataManager.Coins", 250);
  PlayerPrefs::SetString("GameDataManager.Language", "English");
  EXPECT_TRUE(PlayerPrefs::HasKey("GameDataManager.Coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.Coins", 7), 250);
  EXPECT_EQ(PlayerPrefs::GetString("GameDataManager.Language", "Portuguese"), "English");
}

// Zero and empty text are stored values, not signs of a missing key, so the fallback 1 must not
// replace the 0 that was set.
TEST_F(PlayerPrefsTest, StoredZeroAndEmptyWinOverTheFallback) {
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("GameDataManager.IsSoundOn", 0);
  PlayerPrefs::SetString("GameDataManager.CurrentBallSkin", "");
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.IsSoundOn", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("GameDataManager.CurrentBallSkin", "fallback"), "");
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneTypeAndTheOtherReadsAsFallback) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("k", 5);
  EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  PlayerPrefs::SetString("k", "five");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
  PlayerPrefs::Close();
  // The row on disk must have changed type too. A row with both columns filled reads as an
  // integer, so a 5 left behind would come back here.
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "five");
}

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndReopen) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("min", INT_MIN);
  PlayerPrefs::SetInt("max", INT_MAX);
  PlayerPrefs::SetString("text", "línea\nzwei 二");
  // Two sets of one key leave one row with the last value, so five sets give the four entries
  // expected below.
  PlayerPrefs::SetInt("rewritten", 1);
  PlayerPrefs::SetInt("rewritten", 2);
  PlayerPrefs::Close();
  // A closed store answers as if it were empty.
  EXPECT_FALSE(PlayerPrefs::HasKey("min"));
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  const std::map<std::string, PlayerPrefs::Value> expected{
      {"min", INT_MIN}, {"max", INT_MAX}, {"text", std::string("línea\nzwei 二")}, {"rewritten", 2}};
  EXPECT_EQ(PlayerPrefs::All(), expected);
}

TEST_F(PlayerPrefsTest, EverySetIsCommittedBeforeItReturns) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("GameDataManager.Coins", 42);
  // Another connection sees the row while the store is still open: nothing waits in a transaction.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT int_value FROM kv WHERE key = 'GameDataManager.Coins'", -1, &query, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), 42);
  sqlite3_finalize(query);
  sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, ASetSurvivesTheProcessBeingKilledRightAfter) {
  // The child opens the store itself, after the fork, because an SQLite connection must not be
  // carried across one.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PlayerPrefs::Open(File());
    PlayerPrefs::SetInt("GameDataManager.NextLevel", 17);
    PlayerPrefs::SetString("GameDataManager.CurrentBallSkin", "Apple");
    // SIGKILL cannot be caught, so no destructor, exit handler or Close runs, and the child never
    // reaches the parent's half of the test.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.NextLevel"), 17);
  EXPECT_EQ(PlayerPrefs::GetString("GameDataManager.CurrentBallSkin"), "Apple");
}

TEST_F(PlayerPrefsTest, FlushLeavesEverythingInTheFileItself) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("GameDataManager.Coins", 900);
  PlayerPrefs::Flush();
  // Flush must move the write-ahead log into the main file. file_size throws when the file is
  // absent, so the log has to exist with length zero.
  EXPECT_EQ(std::filesystem::file_size(In("prefs.db-wal")), 0u);
  // The file alone, without its log, holds the value.
  std::filesystem::copy_file(File(), In("copy.db"));
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(In("copy.db")));
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.Coins"), 900);
}

// Lives outside the test because CountSaved is a plain function and can capture nothing. It
// outlasts a test run, so the test sets it to 0 first.
int savedCalls = 0;
void CountSaved() { ++savedCalls; }

// The browser copies the store to its own storage from this call: it must come after every
// set that reached the file and every flush, and never for a store in memory.
TEST_F(PlayerPrefsTest, TheSavedObserverHearsEveryWriteToTheFile) {
  savedCalls = 0;
  PlayerPrefs::SetSavedObserver(&CountSaved);
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("GameDataManager.Coins", 1);
  EXPECT_EQ(savedCalls, 0) << "a store in memory saves nothing";
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("GameDataManager.Coins", 2);
  PlayerPrefs::SetString("GameDataManager.CurrentBallSkin", "Apple");
  EXPECT_EQ(savedCalls, 2);
  PlayerPrefs::Flush();
  EXPECT_EQ(savedCalls, 3);
  // The fixture does not clear the observer, so the test has to; the set that follows must leave
  // the count at 3.
  PlayerPrefs::SetSavedObserver(nullptr);
  PlayerPrefs::SetInt("GameDataManager.Coins", 3);
  EXPECT_EQ(savedCalls, 3);
}

TEST_F(PlayerPrefsTest, KeysAndValuesAreStoredVerbatim) {
  // These would break if texts were pasted into SQL, taken as placeholders or formats, or cut at a
  // NUL. The length 10 counts 3 + 1 + 6 bytes; without it the last string would end after "nul".
  const std::vector<std::string> texts{"it's", "\"quoted\"", "x'); DROP TABLE kv; --",      "?1", "%s %d",
                                       "",     "金币",       std::string("nul\0inside", 10)};
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  // The prefix keeps the two groups of keys apart: a key holds one type, so the integers would
  // otherwise replace the texts. Eight texts thus give 16 entries.
  for (const std::string& text : texts) PlayerPrefs::SetString("s:" + text, text);
  for (std::size_t i = 0; i < texts.size(); ++i) PlayerPrefs::SetInt(texts[i], static_cast<int>(i));
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(PlayerPrefs::GetString("s:" + texts[i], "missing"), texts[i]);
    EXPECT_EQ(PlayerPrefs::GetInt(texts[i], -1), static_cast<int>(i)) << texts[i];
  }
  EXPECT_EQ(PlayerPrefs::All().size(), 2 * texts.size());
}

TEST_F(PlayerPrefsTest, InMemoryStoreWritesNoFile) {
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::IsSavingToDisk());
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, OpenCreatesAMissingFolder) {
  ASSERT_TRUE(PlayerPrefs::Open(In("a/b/prefs.db")));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(std::filesystem::exists(In("a/b/prefs.db")));
}

TEST_F(PlayerPrefsTest, RowsOfNeitherTypeAreLeftOutAndNumbersBeyondAnIntReadAsTheNearest) {
  // Opening once creates the kv table that the raw INSERT needs.
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::Close();
  RawExec(File(),
          "INSERT INTO kv VALUES ('big', 4294967296, NULL), ('empty', NULL, NULL), ('good', 3, NULL), "
          "('both', 4, 'four'), ('low', -3000000000, NULL)");
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  // Cutting to 32 bits would turn 4294967296 into 0 and -3000000000 into 1294967296, so the store
  // has to clamp instead.
  EXPECT_EQ(PlayerPrefs::GetInt("big"), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("low"), INT_MIN);
  EXPECT_FALSE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("both"), 4);
  // TakeCaptured empties the capture, so the lines are taken once and all three checks search the
  // same copy.
  const auto lines = engine::log::TakeCaptured();
  const auto warned = [&](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
      return line.level == engine::log::Level::Warn && line.text.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(warned("\"big\" holds 4294967296, beyond an int; read as 2147483647"));
  EXPECT_TRUE(warned("\"low\" holds -3000000000, beyond an int; read as -2147483648"));
  EXPECT_TRUE(warned("\"empty\""));
}

}  // namespace
