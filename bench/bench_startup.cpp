// Start-up and scene changes without a window: the boot's own work (migration, services,
// language, the four tables, retention: everything Main does before its one-second bar), the
// build of the menu scene, and the build of the game scene with its first frame, in which the
// map is assembled. The transition's animation (0.33 s, a second, 0.33 s) is design, not work,
// and is not part of these figures.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/HostChannel.h"
#include "engine/host/TestHost.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "platform/GameAnalyticsForPlatform.h"
#include "platform/GameRemoteConfig.h"
#include "platform/HeartBeatStatus.h"
#include "scenes/game/GameScene.h"
#include "scenes/start/StartScene.h"
#include "ui/menu/Main.h"

namespace {

struct Quiet {
  Quiet() {
    engine::log::SetConsole(false);
    engine::AudioDevice::SetEnabled(false);
    engine::Clock::SetVirtual(true);
    engine::PlayerPrefs::OpenInMemory();
    engine::HostChannel::Install(std::make_unique<engine::TestHost>());
  }
  ~Quiet() {
    engine::SceneManager::UnloadAll();
    engine::HostChannel::Install(nullptr);
    engine::PlayerPrefs::Close();
  }
};

void ResetServices() {
  HeartBeatStatus::ResetForTests();
  GameAnalyticsForPlatform::ResetForTests();
  GameRemoteConfig::ResetForTests();
}

void BM_BootWork(benchmark::State& state) {
  Quiet quiet;
  for (auto _ : state) {
    state.PauseTiming();
    ResetServices();
    state.ResumeTiming();
    Main::Boot();
  }
}
BENCHMARK(BM_BootWork)->Unit(benchmark::kMillisecond);

// Building a scene and running its first frame, in which every component starts.
void LoadAndRunFirstFrame(benchmark::State& state, const char* scene) {
  Quiet quiet;
  Main::Boot();
  GameScene::Register();
  StartScene::Register();
  GameSceneConfig& config = GameSceneConfig::Instance();
  config.Mode = GameMode::LevelMode;
  config.LevelIndex = static_cast<int>(state.range(0));
  config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(config.LevelIndex);
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  loop.Frame();
  for (auto _ : state) {
    engine::SceneManager::LoadScene(scene);
    loop.Frame();  // the build takes effect at the end of this frame
    loop.Frame();  // the scene's first frame
  }
}

void BM_StartSceneLoad(benchmark::State& state) { LoadAndRunFirstFrame(state, StartScene::kName); }
BENCHMARK(BM_StartSceneLoad)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GameSceneLoad(benchmark::State& state) { LoadAndRunFirstFrame(state, GameScene::kName); }
BENCHMARK(BM_GameSceneLoad)->Arg(1)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
