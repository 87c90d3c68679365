// One frame of the game scene drawn by the software renderer at 450 x 975 (level 3 of the
// shipped tables, the ball swinging on its first node): without the canvas, with the HUD as in
// play (every panel hidden), and with the pause dialog up over the black background. The
// counter text_rasters says how many labels were rasterised again per frame while the run went
// on: 0 while no text changes.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/GameMode.h"
#include "data/GameSceneConfig.h"
#include "data/LevelsManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Time.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/system/Log.h"
#include "engine/ui/Label.h"
#include "scenes/game/GameScene.h"

namespace {

int Rasterisations() {
  int total = 0;
  for (engine::ui::Label* label : engine::FindObjectsOfType<engine::ui::Label>(true)) total += label->rasterizationCount();
  return total;
}

enum class View { NoCanvas = 0, Hud = 1, PauseDialog = 2 };

// As in play: the HUD and nothing over it; or the pause dialog and its background as well.
void Show(View view) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas == nullptr) return;
  canvas->SetActive(view != View::NoCanvas);
  for (std::size_t i = 0; i < canvas->childCount(); ++i) {
    engine::GameObject& child = canvas->GetChild(i);
    const bool dialog = child.name() == "PauseDialog" || child.name() == "UIBlackBg";
    child.SetActive(child.name() == "HUD" || (view == View::PauseDialog && dialog));
  }
}

void BM_GameFrameWithHud(benchmark::State& state) {
  const auto view = static_cast<View>(state.range(0));
  engine::log::SetConsole(false);
  engine::PlayerPrefs::OpenInMemory();
  auto display = engine::Display::Create({.headless = true, .width = 450, .height = 975});
  engine::Screen::SetSize(450, 975);
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  GameSceneConfig& config = GameSceneConfig::Instance();
  config.Mode = GameMode::LevelMode;
  config.LevelIndex = 3;
  config.LevelConfig = LevelsManager::Instance().GetLevelModeMapConfig(3);
  GameScene::Register();
  engine::SceneManager::LoadScene(GameScene::kName);
  for (int i = 0; i < 30; ++i) {
    loop.Frame();
    engine::Renderer::Render(*display);
  }
  Show(view);
  for (int i = 0; i < 30; ++i) {  // the dialog's animation ends
    loop.Frame();
    engine::Renderer::Render(*display);
  }
  const int before = Rasterisations();
  for (auto _ : state) {
    loop.Frame();
    engine::Renderer::Render(*display);
  }
  state.counters["text_rasters"] =
      benchmark::Counter(Rasterisations() - before, benchmark::Counter::kAvgIterations);
  engine::SceneManager::UnloadAll();
  engine::SceneManager::ClearRegistry();
  engine::Time::Reset();
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_GameFrameWithHud)->ArgName("view")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
