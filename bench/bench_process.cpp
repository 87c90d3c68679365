// The game as a whole process, without a window (the hookline binary beside this one):
// - start-up: process start to the end of the start menu's first frame (the frame that shows
//   the menu's buttons), fresh saved data each time. The boot's one-second progress bar is
//   60 frames of the virtual clock, so the wall time here is the boot's own work;
// - a whole level played by the bot (level 1, seed 1, to its win), and the bot's speed in
//   frames of play per second of wall time (no window; frames are not rendered);
// - the peak resident memory of each (max_rss_mb, from the kernel's accounting).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
  double seconds = 0;
  double maxRssMb = 0;
  int exitCode = -1;
};

// Runs the game with these options, its output thrown away, in a fresh data folder.
Outcome Run(std::vector<std::string> args) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hookline-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  args.insert(args.begin(), HOOKLINE_BINARY);
  args.insert(args.end(), {"--data-dir", data.string()});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove_all(data);
  return outcome;
}

void Report(benchmark::State& state, const std::vector<std::string>& args, double frames) {
  Outcome last;
  for (auto _ : state) {
    last = Run(args);
    if (last.exitCode != 0) {
      state.SkipWithError("the game did not end normally");
      return;
    }
    state.SetIterationTime(last.seconds);
  }
  state.counters["max_rss_mb"] = last.maxRssMb;
  if (frames > 0) state.counters["frames_per_s"] = frames / last.seconds;
}

void BM_StartUpToMenu(benchmark::State& state) {
  Report(state, {"--headless", "--until", "GlobalCanvas.SetBallSkinStoreButtonVisiable"}, 0);
}
BENCHMARK(BM_StartUpToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The process floor: start, the boot's first frame, exit.
void BM_StartUpFirstFrame(benchmark::State& state) { Report(state, {"--headless", "--frames", "1"}, 0); }
BENCHMARK(BM_StartUpFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Level 1 with seed 1 is won in well under these frames; the bot plays every one of them (after
// the win it walks the panels and plays on), so the speed is frames over wall time.
constexpr int kLevelFrames = 7200;
// The bot on one level for `frames` frames, seed 1.
void BotPlays(benchmark::State& state, const char* level, int frames) {
  Report(state,
         {"--headless", "--level", level, "--autoplay", "--seed", "1", "--start-time", "2026-12-23T09:30:00", "--frames",
          std::to_string(frames)},
         frames);
}
void BM_BotPlaysLevel1(benchmark::State& state) { BotPlays(state, "1", kLevelFrames); }
BENCHMARK(BM_BotPlaysLevel1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The boss level 60, four minutes of frames: the bot judging its swings on the busiest map.
constexpr int kBusyLevelFrames = 14400;
void BM_BotPlaysLevel60(benchmark::State& state) { BotPlays(state, "60", kBusyLevelFrames); }
BENCHMARK(BM_BotPlaysLevel60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
