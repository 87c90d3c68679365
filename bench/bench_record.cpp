// What recording a run costs (`--record`, and every window run, which keeps itself): the
// recording's own work in a frame of the busy boss level 60, with a window's clock (a line a
// frame: its length and clock) and without one (lines only for inputs), the check's state
// digest once a second and its write included; the digest alone; and the resources' digest
// that a recorded run's start takes. Counter: the file's
// bytes per minute of play at 60 frames a second with no input (inputs add a line each: a
// tap is two lines of about 30 bytes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/cli/RunTape.h"
#include "bench/GameBench.h"
#include "engine/resources/ResourceDigest.h"
#include "engine/scene/SceneDigest.h"
#include "engine/system/Log.h"

namespace {

constexpr int kBusyLevel = 60;
constexpr int kSettleFrames = 120;

class NoReplay : public RunReplayer::Target {
 public:
  void ReplayEntry(const RunEntry&) override {}
};

void BM_RecordingPerFrame(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  bench::GameSceneRun run(kBusyLevel);
  run.PressPlay();
  run.Frames(kSettleFrames, false);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("hookline-bench-" + std::to_string(::getpid()) + ".hlrun");
  RunHeader header;
  header.version = "bench";
  header.width = 450;
  header.height = 975;
  header.scene = "level 60";
  header.prefs = "{}";
  RunTape tape;
  std::string error;
  if (!tape.Record(file, header, window, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto startBytes = std::filesystem::file_size(file);
  NoReplay target;
  long long frames = 0;
  for (auto _ : state) {
    const double length = tape.FrameLength(1.0 / 60.0);
    engine::Time::BeginFrame(length);
    tape.BeforeInput(target, 450, 975);
    tape.Pads({});
    tape.InputTaken(target);
    tape.FrameEnd();
    ++frames;
  }
  tape.Finish(error);
  const double bytes = static_cast<double>(std::filesystem::file_size(file) - startBytes);
  state.counters["bytes_per_minute"] = frames > 0 ? bytes / static_cast<double>(frames) * 3600.0 : 0.0;
  std::filesystem::remove(file);
}
BENCHMARK(BM_RecordingPerFrame)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StateDigest(benchmark::State& state) {
  bench::GameSceneRun run(kBusyLevel);
  run.PressPlay();
  run.Frames(kSettleFrames, false);
  for (auto _ : state) benchmark::DoNotOptimize(engine::SceneDigest::Now());
}
BENCHMARK(BM_StateDigest)->Unit(benchmark::kMicrosecond);

// At the start of a recorded run (every window run): the digest of every resource file.
void BM_ResourcesDigest(benchmark::State& state) {
  engine::log::SetConsole(false);
  std::size_t folders = 0;
  for (auto _ : state) folders = engine::ResourceDigest::OfRoots().size();
  state.counters["folders"] = static_cast<double>(folders);
}
BENCHMARK(BM_ResourcesDigest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
