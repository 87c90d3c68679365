/*
 * Opens stores that are damaged, foreign or impossible to write and checks that the game can still
 * keep its settings. Each damage case puts a file in place; Open must move it aside unchanged, log
 * an error and start an empty store that saves. Where nothing can be written, Open returns false
 * and the values live in memory. PlayerPrefs is used through static calls on one open store, so
 * tests close it before they read, replace or reopen the file.
 */
#include <unistd.h>

#include <functional>
#include <random>

#include "StoreFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::log::Level;
namespace fs = std::filesystem;

// The bytes of a real store holding enough keys to span several pages.
std::string RealStoreBytes(const fs::path& file) {
  PlayerPrefs::Open(file);
  for (int i = 0; i < 300; ++i) PlayerPrefs::SetInt("GameDataManager.Key" + std::to_string(i), i);
  // Closed before reading, so that the bytes are those of a finished store. The scratch file is
  // then removed and only the damaged one remains.
  PlayerPrefs::Close();
  std::string bytes = StoreFixture::ReadBytes(file);
  fs::remove(file);
  return bytes;
}

std::string RandomBytes(std::size_t count) {
  // The fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 random(77);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// One way to spoil a file. The work sits in a function because the cases are listed before any
// fixture exists, while the paths are known only inside a test.
struct DamageCase {
  const char* name;
  // Puts the damaged file in place; given the scratch path for building a real store.
  std::function<void(const fs::path& file, const fs::path& scratch)> make;
};

class PlayerPrefsDamageTest : public StoreFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerPrefsDamageTest, FileIsSetAsideUnderADatedNameAndAFreshStoreStarts) {
  GetParam().make(File(), In("scratch.db"));
  // Kept before Open touches the file, to prove later that setting it aside changed no byte.
  const std::string damaged = ReadBytes(File());

  EXPECT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_TRUE(Logged(Level::Error, {File().string(), "not a readable store", kAsideName}));
  ASSERT_TRUE(fs::exists(In(kAsideName)));
  // Compared inside EXPECT_TRUE so that a failure prints the message and not kilobytes of binary
  // data.
  EXPECT_TRUE(ReadBytes(In(kAsideName)) == damaged) << "the set-aside file differs from the damaged one";

  EXPECT_TRUE(PlayerPrefs::All().empty());
  PlayerPrefs::SetInt("GameDataManager.Coins", 12);
  PlayerPrefs::Close();
  // Opening a second time proves that the fresh store reached the disk and is not itself taken for
  // damaged.
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.Coins"), 12);
}

// Keeps the first part of a real store. Of 40,000 bytes, 0.002 would leave 80, less than the
// 100-byte header of an SQLite file, while 0.5 and 0.8 keep the header and lose later pages.
std::function<void(const fs::path&, const fs::path&)> Truncated(double fraction) {
  return [fraction](const fs::path& file, const fs::path& scratch) {
    const std::string bytes = RealStoreBytes(scratch);
    std::ofstream(file, std::ios::binary)
        << bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction));
  };
}

std::function<void(const fs::path&, const fs::path&)> Bytes(std::string bytes) {
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the test opens it.
  return [bytes](const fs::path& file, const fs::path&) { std::ofstream(file, std::ios::binary) << bytes; };
}

// Makes a sound SQLite file with the wrong tables: the damage is in the layout, so a check of the
// file format alone would let it through.
std::function<void(const fs::path&, const fs::path&)> Sql(std::string sql) {
  return [sql](const fs::path& file, const fs::path&) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
}

// The length 16 in the header case takes in the closing zero byte, which belongs to SQLite's file
// signature; the text alone is 15 characters. The last argument turns each case's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Damage, PlayerPrefsDamageTest,
    ::testing::Values(DamageCase{"RandomBytes", Bytes(RandomBytes(8192))},
                      DamageCase{"ShortRandomBytes", Bytes(RandomBytes(37))}, DamageCase{"EmptyFile", Bytes("")},
                      DamageCase{"HeaderThenGarbage", Bytes(std::string("SQLite format 3", 16) + RandomBytes(4000))},
                      DamageCase{"TruncatedInTheHeader", Truncated(0.002)},
                      DamageCase{"TruncatedToHalf", Truncated(0.5)}, DamageCase{"LastPageMissing", Truncated(0.8)},
                      DamageCase{"OtherTables", Sql("CREATE TABLE scores(name TEXT, points INTEGER)")},
                      DamageCase{"KvOfOtherColumns", Sql("CREATE TABLE kv(k TEXT, v BLOB)")}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreFixture, LogAndIndexOfADamagedFileMoveWithIt) {
  WriteBytes(File(), RandomBytes(5000));
  // SQLite finds a write-ahead log by the database's name plus "-wal". Left behind, this one would
  // lie beside the new store as if it were its own.
  WriteBytes(In("prefs.db-wal"), "old log");
  EXPECT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_EQ(ReadBytes(In(std::string(kAsideName) + "-wal")), "old log");
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(StoreFixture, ASecondSetAsideInTheSameSecondGetsANumber) {
  // The sizes 100 and 200 tell the two files apart: the first must keep its name and content, and
  // the second takes the next free name.
  WriteBytes(File(), RandomBytes(100));
  PlayerPrefs::Open(File());
  PlayerPrefs::Close();
  WriteBytes(File(), RandomBytes(200));
  PlayerPrefs::Open(File());
  EXPECT_EQ(fs::file_size(In(kAsideName)), 100u);
  EXPECT_EQ(fs::file_size(In(std::string(kAsideName) + "-2")), 200u);
}

TEST_F(StoreFixture, AFolderInPlaceOfTheFileRunsInMemory) {
  fs::create_directory(File());
  // False means that nothing will be saved, not that the store is unusable; setting and getting
  // work below.
  EXPECT_FALSE(PlayerPrefs::Open(File()));
  EXPECT_TRUE(Logged(Level::Warn, {File().string(), "folder", "memory"}));
  EXPECT_FALSE(PlayerPrefs::IsSavingToDisk());
  PlayerPrefs::SetInt("GameDataManager.Coins", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.Coins"), 3);
  EXPECT_TRUE(fs::is_directory(File()));
  // The folder is neither moved aside nor used: it may belong to someone else.
  EXPECT_TRUE(fs::is_empty(File()));
}

// Runs as any user: nobody may create files under /proc.
TEST_F(StoreFixture, AFolderThatCannotBeWrittenRunsInMemory) {
  const fs::path file = "/proc/self/hookline-prefs.db";
  EXPECT_FALSE(PlayerPrefs::Open(file));
  EXPECT_TRUE(Logged(Level::Warn, {file.string(), "cannot be written", "memory"}));
  PlayerPrefs::SetString("k", "v");
  EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

class ReadOnlyFolderTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // Permission bits do not bind root, so as root these cases cannot happen.
    if (geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder is still writable";
  }
  // Read and execute let the folder be listed and entered, but no file in it can be created,
  // renamed or removed. Call it after the test has written what it needs.
  void MakeReadOnly() { fs::permissions(File().parent_path(), fs::perms::owner_read | fs::perms::owner_exec); }
};

TEST_F(ReadOnlyFolderTest, NewStoreRunsInMemory) {
  MakeReadOnly();
  EXPECT_FALSE(PlayerPrefs::Open(File()));
  EXPECT_TRUE(Logged(Level::Warn, {File().string(), "memory"}));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(ReadOnlyFolderTest, ExistingStoreIsStillReadInMemory) {
  ASSERT_TRUE(PlayerPrefs::Open(File()));
  PlayerPrefs::SetInt("GameDataManager.NextLevel", 9);
  PlayerPrefs::Close();
  // The file is made read-only as well as its folder, so neither changing it in place nor
  // replacing it is possible.
  fs::permissions(File(), fs::perms::owner_read);
  MakeReadOnly();
  EXPECT_FALSE(PlayerPrefs::Open(File()));
  // The saved 9 is still loaded although Open returned false, and the change to 10 holds for this
  // session.
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.NextLevel"), 9);
  PlayerPrefs::SetInt("GameDataManager.NextLevel", 10);
  EXPECT_EQ(PlayerPrefs::GetInt("GameDataManager.NextLevel"), 10);
}

}  // namespace
