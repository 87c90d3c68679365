// One frame of the game scene drawn by the software renderer at 450 x 975 (level 3 of the
// shipped tables after the boot's own work, its map built, the ball swinging on its first
// node): without the canvas, with the HUD as in play (every panel hidden), and with the pause
// dialog up over the black background. The
// counter text_rasters says how many labels were rasterised again per frame while the run went
// on: 0 while no text changes.
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace {

int Rasterisations() {
  int total = 0;
  for (engine::ui::Label* label : engine::FindObjectsOfType<engine::ui::Label>(true))
    total += label->rasterizationCount();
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
  bench::GameSceneRun run(3);
  run.Frames(30, true);
  Show(view);
  run.Frames(30, true);  // the dialog's animation ends
  const int before = Rasterisations();
  for (auto _ : state) {
    run.Frame();
    run.Render();
  }
  state.counters["text_rasters"] = benchmark::Counter(Rasterisations() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameFrameWithHud)->ArgName("view")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
