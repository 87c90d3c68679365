// Two games on one data folder: the second is refused at its start with the folder named,
// the first plays on untouched, and the lock goes with its process, a SIGKILL too.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/scenarios/ScenarioRunner.h"

namespace hookline::scenarios {
namespace {

namespace fs = std::filesystem;

// The first game, started in the background on the runner's data folder; its console goes
// to a file.
class BackgroundGame {
 public:
  BackgroundGame(const ScenarioRunner& runner, const std::string& frames, const fs::path& console) {
    std::vector<std::string> args{HOOKLINE_BINARY,
                                  "--headless",
                                  "--level",
                                  "1",
                                  "--autoplay",
                                  "--seed",
                                  "3",
                                  "--frames",
                                  frames,
                                  "--data-dir",
                                  runner.DataFolder().string()};
    pid_ = ::fork();
    if (pid_ == 0) {
      const int out = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      ::dup2(out, 2);
      std::vector<char*> argv;
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~BackgroundGame() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  pid_t Pid() const { return pid_; }
  bool Alive() const { return !ended_ && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Waits until the game has written its process id into the folder's lock.
  bool HoldsTheFolder(const fs::path& folder) const {
    for (int i = 0; i < 1000; ++i) {
      std::ifstream in(folder / "hookline.lock");
      std::string holder;
      if (in >> holder && holder == std::to_string(pid_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // The exit code, or -1 when it did not end by itself.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    Wait();
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TwoGames : public ::testing::Test {
 protected:
  ScenarioRunner runner{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  fs::path console = runner.DataFolder().parent_path() / "first.txt";
};

TEST_F(TwoGames, TheSecondGameIsRefusedAndTheFirstPlaysOn) {
  ASSERT_TRUE(runner.Set("GameDataManager.Coins", "40"));
  BackgroundGame first(runner, "5000", console);
  ASSERT_TRUE(first.HoldsTheFolder(runner.DataFolder())) << Read(console);

  const ScenarioResult second = runner.Command("--headless --level 2 --autoplay --frames 60");
  EXPECT_EQ(second.code, 2) << second.output;
  EXPECT_NE(second.output.find("\"" + runner.DataFolder().string() + "\" is in use by another Hookline (process " +
                               std::to_string(first.Pid()) + ")"),
            std::string::npos)
      << second.output;
  EXPECT_TRUE(first.Alive()) << "the refusal must leave the first game alone";

  // A value set beside a running game would be lost; a dump may still read.
  const ScenarioResult set = runner.Command("store set GameDataManager.Coins 999999");
  EXPECT_EQ(set.code, 2) << set.output;
  EXPECT_NE(set.output.find("is in use by another Hookline"), std::string::npos) << set.output;
  const ScenarioResult dump = runner.Command("store dump");
  EXPECT_EQ(dump.code, 0) << dump.output;
  EXPECT_NE(dump.output.find("is in use by another Hookline"), std::string::npos) << dump.output;
  EXPECT_NE(dump.output.find("\"GameDataManager.Coins\": 40"), std::string::npos) << dump.output;

  EXPECT_EQ(first.Wait(), 0) << Read(console);
  EXPECT_EQ(Read(console).find("[ERROR]"), std::string::npos) << Read(console);
  const nlohmann::json store = runner.Store();
  ASSERT_TRUE(store.is_object());
  EXPECT_GE(store.value("GameDataManager.Coins", 0), 40) << "the refused set must not have reached the store";
  EXPECT_LT(store.value("GameDataManager.Coins", 0), 999999);
  // With the first game gone the folder is free again.
  EXPECT_TRUE(runner.Set("GameDataManager.Coins", "41"));
}

TEST_F(TwoGames, AKilledGameLeavesTheFolderFreeAtOnce) {
  BackgroundGame first(runner, "100000", console);
  ASSERT_TRUE(first.HoldsTheFolder(runner.DataFolder())) << Read(console);
  first.Kill();
  const ScenarioResult next = runner.Command("--headless --level 1 --frames 30");
  EXPECT_EQ(next.code, 0) << next.output;
  EXPECT_EQ(next.output.find("in use"), std::string::npos) << next.output;
}

}  // namespace
}  // namespace hookline::scenarios
