// Saved data survives the game being killed at any moment. A child process writes the
// player's progress (coins, next level, the worn skin, unlocked skins) through PlayerPrefs in
// a loop and reports every set that has returned on a pipe; the test kills it with SIGKILL at
// a random (seeded) moment, then opens the store as the next launch would. Every reported
// value must be there, and the store must open cleanly, every time. The child carries on from
// what it finds, so the same file lives through every kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "engine/system/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr const char* kCoins = "GameDataManager.Coins";
constexpr const char* kNextLevel = "GameDataManager.NextLevel";
constexpr const char* kSkin = "GameDataManager.CurrentBallSkin";
constexpr const char* kUnlockPrefix = "GameDataManager.UnlockBallSkin-";
constexpr int kKills = 200;
constexpr unsigned kSeed = 20261223;

// One returned set, as the child reports it. Small enough to reach the pipe whole.
struct Report {
  std::int32_t what;  // which key, below
  std::int32_t value;
};
enum What : std::int32_t { Opened, Coins, NextLevel, Skin, Unlock };

std::string SkinId(int n) { return "skin-" + std::to_string(n); }
std::string UnlockKey(int n) { return kUnlockPrefix + std::to_string(n); }

// The child: opens the store, carries on from what it holds and writes until it is killed.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reportFd) {
  engine::log::SetConsole(false);
  if (!PlayerPrefs::Open(file)) _exit(3);
  int coins = PlayerPrefs::GetInt(kCoins);
  int level = PlayerPrefs::GetInt(kNextLevel, 1);
  const auto report = [reportFd](What what, int value) {
    const Report line{what, value};
    if (write(reportFd, &line, sizeof line) != static_cast<ssize_t>(sizeof line)) _exit(4);
  };
  report(Opened, 0);
  for (;;) {
    coins += 7;
    PlayerPrefs::SetInt(kCoins, coins);
    report(Coins, coins);
    ++level;
    PlayerPrefs::SetInt(kNextLevel, level);
    report(NextLevel, level);
    PlayerPrefs::SetString(kSkin, SkinId(level));
    report(Skin, level);
    // Every level unlocks a skin of its own: a key that is new to the file, not a rewrite.
    PlayerPrefs::SetInt(UnlockKey(level), 1);
    report(Unlock, level);
  }
}

std::vector<Report> ReadAll(int fd) {
  std::vector<Report> reports;
  std::array<char, sizeof(Report) * 256> buffer{};
  std::size_t held = 0;
  for (;;) {
    const ssize_t got = read(fd, buffer.data() + held, buffer.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    held += static_cast<std::size_t>(got);
    const std::size_t whole = held / sizeof(Report);
    for (std::size_t i = 0; i < whole; ++i) {
      Report r{};
      std::memcpy(&r, buffer.data() + i * sizeof(Report), sizeof r);
      reports.push_back(r);
    }
    std::memmove(buffer.data(), buffer.data() + whole * sizeof(Report), held - whole * sizeof(Report));
    held -= whole * sizeof(Report);
  }
  return reports;
}

struct Round {
  std::vector<Report> reports;
  bool killed = false;  // ended by our signal, not by an exit of its own
  int exitCode = -1;
};

// Kills the writer `after` its start, or, with `afterOpening`, that long after its first write
// has returned.
Round KillWhileWriting(const fs::path& file, std::chrono::microseconds after, bool afterOpening) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    WriteUntilKilled(file, pipeFds[1]);
  }
  close(pipeFds[1]);
  Round round;
  if (child < 0) {
    close(pipeFds[0]);
    return round;
  }
  if (afterOpening) {
    // The store is open and its first write has returned (the first write of a launch waits
    // for the disk while SQLite starts its log); the kill falls among the writes after it.
    for (Report line{}; read(pipeFds[0], &line, sizeof line) == static_cast<ssize_t>(sizeof line);) {
      if (line.what == Opened) continue;
      round.reports.push_back(line);
      break;
    }
  }
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  // Read to the end: the pipe closes once the child is gone, with every report it made.
  for (const Report& line : ReadAll(pipeFds[0])) {
    if (line.what != Opened) round.reports.push_back(line);
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  round.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return round;
}

// What the store must hold at least: the last reported value of each key (the values only
// grow, so a write that returned but was not reported yet may show a later one), and every
// unlock ever reported.
struct Expected {
  int coins = 0;
  int level = 1;
  std::optional<int> skin;
  std::vector<int> unlocked;

  void Take(const std::vector<Report>& reports) {
    for (const Report& r : reports) {
      if (r.what == Coins) coins = r.value;
      if (r.what == NextLevel) level = r.value;
      if (r.what == Skin) skin = r.value;
      if (r.what == Unlock) unlocked.push_back(r.value);
    }
  }
};

int SkinNumber(const std::string& id) { return id.rfind("skin-", 0) == 0 ? std::stoi(id.substr(5)) : -1; }

TEST(StoreKillTest, EveryReturnedWriteSurvivesAKillAtARandomMoment) {
  TempFolder folder;
  const fs::path file = folder / "prefs.db";
  std::mt19937 random(kSeed);
  // Mostly in the middle of the writing loop; one kill in eight counts from the start and
  // often lands while the store is being opened or made.
  std::uniform_int_distribution<int> microseconds(0, 3000);
  std::bernoulli_distribution afterOpening(0.875);
  Expected expected;
  int killedWhileWriting = 0;
  engine::log::SetConsole(false);
  engine::log::SetCapture(true);
  for (int attempt = 0; attempt < kKills; ++attempt) {
    const bool whileWriting = afterOpening(random);
    const Round round = KillWhileWriting(file, std::chrono::microseconds(microseconds(random)), whileWriting);
    ASSERT_TRUE(round.killed) << "kill " << attempt << ": the writer ended by itself with code " << round.exitCode
                              << " (3: the store did not open)";
    expected.Take(round.reports);
    killedWhileWriting += round.reports.empty() ? 0 : 1;

    engine::log::TakeCaptured();
    ASSERT_TRUE(PlayerPrefs::Open(file)) << "kill " << attempt << " (seed " << kSeed << "): the store does not open";
    for (const auto& line : engine::log::TakeCaptured()) {
      ASSERT_LT(line.level, engine::log::Level::Warn) << "kill " << attempt << ": " << line.text;
    }
    ASSERT_GE(PlayerPrefs::GetInt(kCoins), expected.coins) << "kill " << attempt;
    ASSERT_GE(PlayerPrefs::GetInt(kNextLevel, 1), expected.level) << "kill " << attempt;
    if (expected.skin) {
      ASSERT_GE(SkinNumber(PlayerPrefs::GetString(kSkin)), *expected.skin) << "kill " << attempt;
    }
    for (int skin : expected.unlocked)
      ASSERT_EQ(PlayerPrefs::GetInt(UnlockKey(skin)), 1) << "kill " << attempt << " skin " << skin;
    PlayerPrefs::Close();
  }
  engine::log::SetCapture(false);
  engine::log::SetConsole(true);
  // Nothing was ever set aside: the file stayed one sound store throughout.
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
  // The kills must have landed while writing, or the test proves nothing.
  EXPECT_GT(killedWhileWriting, kKills / 2) << "too few kills came after the first write had returned";
  EXPECT_GT(expected.unlocked.size(), static_cast<std::size_t>(kKills));
}

// The first launch: a kill while the store file is still being made must not leave anything
// the next launch takes for a damaged store.
TEST(StoreKillTest, AKillWhileTheStoreIsBeingMadeLeavesNothingToSetAside) {
  TempFolder folder;
  std::mt19937 random(kSeed + 1);
  std::uniform_int_distribution<int> microseconds(0, 15000);
  engine::log::SetConsole(false);
  engine::log::SetCapture(true);
  for (int attempt = 0; attempt < 40; ++attempt) {
    const fs::path file = folder / ("launch-" + std::to_string(attempt)) / "prefs.db";
    fs::create_directories(file.parent_path());
    const Round round = KillWhileWriting(file, std::chrono::microseconds(microseconds(random)), false);
    ASSERT_TRUE(round.killed) << "attempt " << attempt << ": the writer ended by itself with code " << round.exitCode;
    Expected expected;
    expected.Take(round.reports);

    engine::log::TakeCaptured();
    ASSERT_TRUE(PlayerPrefs::Open(file)) << "attempt " << attempt;
    for (const auto& line : engine::log::TakeCaptured()) {
      ASSERT_LT(line.level, engine::log::Level::Warn) << "attempt " << attempt << ": " << line.text;
    }
    ASSERT_GE(PlayerPrefs::GetInt(kCoins), expected.coins) << "attempt " << attempt;
    PlayerPrefs::Close();
  }
  engine::log::SetCapture(false);
  engine::log::SetConsole(true);
}

}  // namespace
