// The scene runtime's own cost: one frame of N updating objects without a window, and one
// copy of a template. The physics and rendering costs are measured by their own benchmarks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/routine/Seconds.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/tween/Tween.h"

namespace {

using engine::GameObject;

// Has work in both the frame update and the fixed step, so a measured frame pays for the two kinds
// of call.
class Spinner : public engine::Cloneable<Spinner> {
 public:
  void Update() override { transform().Rotate(1.0f); }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

// Never returns by itself: it waits and nudges its target for as long as the routine is kept.
// Populate starts it on a component of that same target.
engine::Routine Blink(GameObject* target) {
  for (;;) {
    co_await engine::Seconds(0.1f);
    target->transform().Translate({0.01f, 0});
  }
}

// Each index makes a parent and a child with one Spinner apiece, and some parents get more. A
// count of 100 gives 200 Spinners, 25 routines (0, 4 ... 96), 13 tweens (0, 8 ... 96) and 7
// animators (0, 16 ... 96).
void Populate(int count) {
  engine::BuildScope build;
  for (int i = 0; i < count; ++i) {
    GameObject& o = GameObject::Create("Node" + std::to_string(i));
    GameObject::Create("Child", &o.transform()).AddComponent<Spinner>();
    Spinner& s = o.AddComponent<Spinner>();
    if (i % 4 == 0) s.StartRoutine(Blink(&o));
    if (i % 8 == 0) engine::Tween::Rotate(o.transform(), 1e6f, 1e5f);
    if (i % 16 == 0) {
      auto& a = o.AddComponent<engine::Animator>();
      a.AddClip("Idle", engine::AnimationClip().Scale({{0, {1, 1}}, {0.5f, {1.1f, 1.1f}}, {1, {1, 1}}}).Loop());
      a.SetDefaultTrigger("Idle");
    }
  }
}

// Called before and after each run, because the library may call a benchmark function several
// times in one process and objects left over would add to the next frame's cost.
void Clear() {
  engine::SceneManager::UnloadAll();
  engine::Time::Reset();
}

void BM_FrameOfObjects(benchmark::State& state) {
  engine::log::SetConsole(false);
  Clear();
  Populate(static_cast<int>(state.range(0)));
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  // Untimed frames first, so that the work of newly made objects stays out of the figure.
  loop.RunFrames(3);
  for (auto _ : state) loop.Frame();
  // Two Spinners per index: an argument of 100 counts as 200 items an iteration.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
  Clear();
}
BENCHMARK(BM_FrameOfObjects)->Arg(100)->Arg(1000);

// 100 updating objects beside N components with no per-frame work (a map's colliders,
// sprites, labels) and N more on inactive objects: the frame should not grow with N.
class Still : public engine::Cloneable<Still> {};

void BM_FrameBesideStillComponents(benchmark::State& state) {
  engine::log::SetConsole(false);
  Clear();
  Populate(100);
  const int still = static_cast<int>(state.range(0));
  {
    engine::BuildScope build;
    GameObject& hidden = GameObject::Create("Hidden");
    // Switched off before its children are made, so their Spinners sit under an inactive parent
    // although they override Update.
    hidden.SetActive(false);
    for (int i = 0; i < still; ++i) {
      GameObject::Create("Still").AddComponent<Still>();
      GameObject::Create("Off", &hidden.transform()).AddComponent<Spinner>();
    }
  }
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  loop.RunFrames(3);
  for (auto _ : state) loop.Frame();
  Clear();
}
BENCHMARK(BM_FrameBesideStillComponents)->Arg(0)->Arg(1000)->Arg(10000);

void BM_InstantiateTemplate(benchmark::State& state) {
  engine::log::SetConsole(false);
  Clear();
  GameObject& t = GameObject::CreateTemplate("Part");
  // One copy therefore means the root, 20 children and 40 components.
  for (int i = 0; i < 20; ++i) {
    GameObject& c = GameObject::Create("Obj" + std::to_string(i), &t.transform());
    c.AddComponent<Spinner>();
    c.AddComponent<Spinner>();
  }
  engine::MainLoop loop(std::make_unique<engine::VirtualFrameSource>());
  // The time covers the copy, its destruction and one whole frame; without that frame, destroyed
  // copies would pile up from pass to pass.
  for (auto _ : state) {
    GameObject& copy = engine::Instantiate(t);
    engine::Destroy(copy);
    loop.Frame();  // frees the copy
  }
  Clear();
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace

BENCHMARK_MAIN();
