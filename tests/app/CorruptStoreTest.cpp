// The real game started on a damaged or unusable store: it always starts and plays, says in
// one clear line what it did with the file, and either saves to a fresh store (the damaged
// file set aside under a dated name, byte for byte) or runs without saving. The store's own
// reactions to each kind of damage are in tests/engine/store; here is what the player gets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "app/support/ShellRun.h"
#include "engine/system/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using GameRun = apptest::ShellRun;

GameRun Hookline(const std::string& arguments) { return apptest::RunHooklineBinary(arguments); }

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// What the boot writes into any store it can use: the migration marker, cleared.
constexpr const char* kMarker = "FixLevelStartCountForOldPlayer.NeedFix";
// The run's clock starts here, so the set-aside name is known beforehand.
constexpr const char* kStart = "2026-12-23T09:30:00";
constexpr const char* kAsideName = "prefs.db.corrupt-20261223-093000";

class CorruptStoreTest : public ::testing::Test {
 public:
  fs::path Data() const { return folder_ / "data"; }
  fs::path Store() const { return Data() / "prefs.db"; }
  std::string DataOption() const { return " --data-dir " + Data().string(); }
  // The boot, the game scene of level 1 and two seconds of play.
  GameRun Play() const {
    return Hookline("--headless --level 1 --frames 120 --start-time " + std::string(kStart) + DataOption());
  }
  nlohmann::json Dump() const {
    const GameRun run = Hookline("store dump" + DataOption());
    const auto brace = run.text.find('{');
    if (run.code != 0 || brace == std::string::npos) return nullptr;
    const nlohmann::json store = nlohmann::json::parse(run.text.substr(brace), nullptr, false);
    return store.is_discarded() ? nlohmann::json(nullptr) : store;
  }
  // A store the game wrote itself, with the player's progress in it (several pages).
  std::string RealStoreBytes() const {
    fs::create_directories(Data());
    for (int key = 1; key <= 3; ++key) {
      const std::string longText(1500, static_cast<char>('a' + key));
      EXPECT_EQ(Hookline("store set GameDataManager.Text-" + std::to_string(key) + " " + longText + DataOption()).code,
                0);
    }
    EXPECT_EQ(Hookline("store set GameDataManager.Coins 1234" + DataOption()).code, 0);
    const std::string bytes = ReadBytes(Store());
    fs::remove_all(Data());
    return bytes;
  }

 private:
  TempFolder folder_;
};

struct Damage {
  const char* name;
  // The damaged file's bytes, made from a real store when the case needs one.
  std::function<std::string(const CorruptStoreTest&)> bytes;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class SetAside : public CorruptStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SetAside, TheGameStartsOnAFreshStoreAndKeepsTheDamagedFileUnderADatedName) {
  const std::string damaged = GetParam().bytes(*this);
  fs::create_directories(Data());
  WriteBytes(Store(), damaged);

  const GameRun run = Play();
  ASSERT_FALSE(run.signalled) << run.text;
  ASSERT_EQ(run.code, 0) << run.text;
  EXPECT_NE(run.text.find(Store().string() + "\" is not a readable store"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("moved it to \"" + (Data() / kAsideName).string() + "\" and started a fresh store"),
            std::string::npos)
      << run.text;
  ASSERT_TRUE(fs::exists(Data() / kAsideName));
  EXPECT_TRUE(ReadBytes(Data() / kAsideName) == damaged) << "the set-aside file is not the damaged one";

  // The fresh store is the one the game saved into, and it reads back.
  const nlohmann::json store = Dump();
  ASSERT_TRUE(store.is_object()) << "the fresh store does not open";
  EXPECT_EQ(store.value(kMarker, -1), 0) << store.dump();
  EXPECT_FALSE(store.contains("GameDataManager.Coins")) << "nothing of the damaged file comes back as progress";

  // The next start finds a sound store and sets nothing more aside.
  const GameRun again = Play();
  EXPECT_EQ(again.code, 0) << again.text;
  EXPECT_EQ(again.text.find("not a readable store"), std::string::npos) << again.text;
  EXPECT_FALSE(fs::exists(Data() / (std::string(kAsideName) + "-2")));
}

std::function<std::string(const CorruptStoreTest&)> Fixed(std::string bytes) {
  return [bytes](const CorruptStoreTest&) { return bytes; };
}

std::function<std::string(const CorruptStoreTest&)> Truncated(double fraction) {
  return [fraction](const CorruptStoreTest& test) {
    const std::string bytes = test.RealStoreBytes();
    return bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction));
  };
}

INSTANTIATE_TEST_SUITE_P(Damage, SetAside,
                         ::testing::Values(Damage{"TruncatedToHalf", Truncated(0.5)},
                                           Damage{"TruncatedInTheHeader", Truncated(0.004)},
                                           Damage{"RandomBytes", Fixed(RandomBytes(6000, 11))},
                                           Damage{"HeaderThenRandomBytes",
                                                  Fixed(std::string("SQLite format 3", 16) + RandomBytes(8000, 12))},
                                           Damage{"EmptyFile", Fixed("")}),
                         [](const auto& param) { return std::string(param.param.name); });

// A store the game may not write: it plays from memory, says so once, and leaves the place
// exactly as it found it.
TEST_F(CorruptStoreTest, AFolderInPlaceOfTheStoreRunsWithoutSaving) {
  fs::create_directories(Store());
  const GameRun run = Play();
  ASSERT_FALSE(run.signalled) << run.text;
  ASSERT_EQ(run.code, 0) << run.text;
  EXPECT_NE(run.text.find(Store().string() + "\" is a folder, not a store file; this run keeps its data in memory "
                                             "only and saves nothing"),
            std::string::npos)
      << run.text;
  EXPECT_TRUE(fs::is_directory(Store()));
  EXPECT_TRUE(fs::is_empty(Store()));
}

// Nobody, root included, may create files in /proc/self: the folder exists and cannot be written.
TEST_F(CorruptStoreTest, AFolderNobodyMayWriteRunsWithoutSaving) {
  const GameRun run =
      Hookline("--headless --level 1 --frames 120 --start-time " + std::string(kStart) + " --data-dir /proc/self");
  ASSERT_FALSE(run.signalled) << run.text;
  ASSERT_EQ(run.code, 0) << run.text;
  EXPECT_NE(run.text.find("\"/proc/self/prefs.db\" cannot be written"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("saves nothing"), std::string::npos) << run.text;
}

TEST_F(CorruptStoreTest, AReadOnlyDataFolderRunsWithoutSavingAndKeepsTheStoreAsItWas) {
  // Permission bits do not bind root; the /proc case above stands in for it then.
  if (geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder is still writable";
  fs::create_directories(Data());
  ASSERT_EQ(Hookline("store set GameDataManager.NextLevel 7" + DataOption()).code, 0);
  const std::string before = ReadBytes(Store());
  fs::permissions(Store(), fs::perms::owner_read);
  fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec);

  const GameRun run = Play();
  fs::permissions(Data(), fs::perms::owner_all);
  ASSERT_FALSE(run.signalled) << run.text;
  ASSERT_EQ(run.code, 0) << run.text;
  EXPECT_NE(run.text.find(Store().string() + "\" cannot be written"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("saves nothing"), std::string::npos) << run.text;
  EXPECT_TRUE(ReadBytes(Store()) == before) << "the store changed although it could not be written";
}

}  // namespace
