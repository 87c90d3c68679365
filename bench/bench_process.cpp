// The game as a whole process, without a window (the hookline binary beside this one):
// - start-up: process start to the end of the start menu's first frame (the frame that shows
//   the menu's buttons), fresh saved data each time. The boot's one-second progress bar is
//   60 frames of the virtual clock, so the wall time here is the boot's own work;
// - a whole level played by the bot (level 1, seed 1, to its win), and the bot's speed in
//   frames of play per second of wall time (no window; frames are not rendered);
// - the peak resident memory of each (max_rss_mb, from the kernel's accounting);
// - every frame drawn by the software renderer from the menu through two levels and their
//   panels, with each frame's own work time from --frame-times.
// Where a case has a goal, goal_* counters give it and goal_met says whether this run met it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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
         {"--headless", "--level", level, "--autoplay", "--seed", "1", "--start-time", "2026-12-23T09:30:00",
          "--frames", std::to_string(frames)},
         frames);
}
void BM_BotPlaysLevel1(benchmark::State& state) { BotPlays(state, "1", kLevelFrames); }
BENCHMARK(BM_BotPlaysLevel1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The boss level 60, four minutes of frames: the bot judging its swings on the busiest map.
constexpr int kBusyLevelFrames = 14400;
constexpr double kGoalBotFramesPerSecond = 60000.0;
void BM_BotPlaysLevel60(benchmark::State& state) {
  BotPlays(state, "60", kBusyLevelFrames);
  state.counters["goal_frames_per_s"] = kGoalBotFramesPerSecond;
  state.counters["goal_met"] = state.counters["frames_per_s"] >= kGoalBotFramesPerSecond ? 1.0 : 0.0;
}
BENCHMARK(BM_BotPlaysLevel60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every frame drawn at 450 x 975: none over one display frame, transitions and panels within
// 5 ms, at most 80 MB.
constexpr double kDisplayFrameMs = 1000.0 / 60.0;
constexpr double kGoalPanelMs = 5.0;
constexpr double kGoalRssMb = 80.0;
constexpr int kDrawnFrames = 7200;

std::vector<double> ReadFrameTimes(const std::filesystem::path& file) {
  std::vector<double> times;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // frame,work_ms
  while (std::getline(in, line)) {
    const auto comma = line.find(',');
    if (comma != std::string::npos) times.push_back(std::stod(line.substr(comma + 1)));
  }
  return times;
}

void BM_EveryFrameDrawn(benchmark::State& state) {
  const std::filesystem::path record =
      std::filesystem::temp_directory_path() / ("hookline-frames-" + std::to_string(::getpid()) + ".csv");
  Report(state,
         {"--headless", "--draw-every-frame", "--autoplay", "--seed", "1", "--start-time", "2026-12-23T09:30:00",
          "--frames", std::to_string(kDrawnFrames), "--frame-times", record.string()},
         kDrawnFrames);
  std::vector<double> times = ReadFrameTimes(record);
  std::filesystem::remove(record);
  if (times.empty()) {
    state.SkipWithError("no frame-time record");
    return;
  }
  const auto over = [&](double ms) {
    return static_cast<double>(std::count_if(times.begin(), times.end(), [&](double t) { return t > ms; }));
  };
  const double longest = *std::max_element(times.begin(), times.end());
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  state.counters["max_ms"] = longest;
  state.counters["over_16_7_ms"] = over(kDisplayFrameMs);
  state.counters["over_5_ms"] = over(kGoalPanelMs);
  state.counters["goal_max_ms"] = kDisplayFrameMs;
  state.counters["goal_rss_mb"] = kGoalRssMb;
  const bool met = longest <= kDisplayFrameMs && over(kGoalPanelMs) == 0 && state.counters["max_rss_mb"] <= kGoalRssMb;
  state.counters["goal_met"] = met ? 1.0 : 0.0;
}
BENCHMARK(BM_EveryFrameDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
