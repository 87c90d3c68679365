// What a saved-data write and read cost: a set commits to SQLite (WAL, synchronous=NORMAL)
// before it returns; a get is a map lookup. The store file lives in a fresh temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"

namespace {

// Holds an open store in a fresh folder for one benchmark run. Each benchmark builds one before
// its timed loop, so creating and deleting the folder stay out of the figures, and the static
// PlayerPrefs calls then reach that store until the destructor closes it.
class StoreFolder {
 public:
  StoreFolder() : path_(std::filesystem::temp_directory_path() / ("hookline-bench-" + std::to_string(::getpid()))) {
    // A folder left behind by an earlier process with the same id would bring old keys into the
    // run.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::log::SetConsole(false);
    engine::PlayerPrefs::Open(path_ / "prefs.db");
  }
  ~StoreFolder() {
    // Closing comes first, so the database is not open while its folder is deleted.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(path_);
  }
  // A copy's destructor would close the shared store and delete the folder while the first object
  // still used them.
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

 private:
  std::filesystem::path path_;
};

void BM_SetInt(benchmark::State& state) {
  StoreFolder folder;
  int value = 0;
  // Counting up makes each write differ from the value already stored.
  for (auto _ : state) engine::PlayerPrefs::SetInt("GameDataManager.Coins", ++value);
  // Without this check, a store held in memory would pass its much shorter times off as disk
  // writes.
  if (!engine::PlayerPrefs::IsSavingToDisk()) state.SkipWithError("the store fell back to memory");
}
BENCHMARK(BM_SetInt)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// A store of realistic size: 60 keys written in turn.
void BM_SetIntAcrossKeys(benchmark::State& state) {
  StoreFolder folder;
  std::vector<std::string> keys;
  // Built before the loop, so joining the strings is not timed.
  for (int i = 0; i < 60; ++i) keys.push_back("GameDataManager.UnlockBallSkin-" + std::to_string(i));
  std::size_t next = 0;
  for (auto _ : state) {
    engine::PlayerPrefs::SetInt(keys[next], static_cast<int>(next));
    next = (next + 1) % keys.size();
  }
}
BENCHMARK(BM_SetIntAcrossKeys)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
  StoreFolder folder;
  int value = 0;
  for (auto _ : state) {
    // Odd counts write 12.34 and even ones 56.78: the value changes at each write while its length
    // stays at five characters.
    engine::PlayerPrefs::SetString("GameDataManager.ChallengeBestPre-3", (++value % 2) != 0 ? "12.34" : "56.78");
  }
}
BENCHMARK(BM_SetString)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
  StoreFolder folder;
  // Written before timing starts, so the lookups find an existing key.
  engine::PlayerPrefs::SetInt("GameDataManager.Coins", 10);
  for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("GameDataManager.Coins"));
}
BENCHMARK(BM_GetInt)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
