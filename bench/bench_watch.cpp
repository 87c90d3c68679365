// What --watch costs a frame: one look of the file watcher at every map part, table and
// picture of the built-in resources (it looks every 0.15 s), and what the challenge
// ghost adds to a frame: a sample taken and the ghost's place found on a ten-minute path.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/resources/FileWatcher.h"
#include "engine/resources/Resources.h"
#include "level/GhostPath.h"

namespace {

std::vector<std::filesystem::path> ShippedFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::BuiltInRoot())) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".json" || extension == ".csv" || extension == ".png")) {
      files.push_back(entry.path());
    }
  }
  return files;
}

void BM_WatchLook(benchmark::State& state) {
  engine::FileWatcher watcher(0.0);  // looks at every call
  watcher.Watch(ShippedFiles());
  double now = 0.0;
  for (auto _ : state) benchmark::DoNotOptimize(watcher.Poll(now += 1.0));
  state.counters["files"] = static_cast<double>(watcher.Count());
}
BENCHMARK(BM_WatchLook)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_GhostFrame(benchmark::State& state) {
  GhostPath best;
  for (std::size_t i = 0; i < GhostPath::kMaxSamples; ++i) {
    best.Add({std::sin(static_cast<float>(i) * 0.05f), static_cast<float>(i) * 0.01f});
  }
  GhostPath recording;
  recording.Reserve();
  float time = 0.0f;
  for (auto _ : state) {
    time = std::fmod(time + 1.0f / 60.0f, best.Duration());
    if (!recording.Add({time, time})) {
      recording = GhostPath{};
      recording.Reserve();
    }
    benchmark::DoNotOptimize(best.At(time));
  }
}
BENCHMARK(BM_GhostFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
