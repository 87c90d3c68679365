// The game scene of a busy level: the boss level 60 (six parts and the boss), the ball hanging
// on its first node and swinging. One frame of the game without rendering against one bare
// Box2D step of the same world (read the ratio: what the game's frame costs beyond physics),
// and the same frame rendered by the software renderer at 450 x 975 with the HUD as in play
// (a scene change's own work is bench_startup's BM_GameSceneLoad). Play is pressed in the
// level's props dialog first, which builds the map. Counters: resident memory while the level
// plays (rss_mb), fixed steps per frame, and the world's size. BM_GameFrameOverBareStep takes
// both in turn in one process and holds the ratio against its goal (goal_met).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <functional>

#include "bench/GameBench.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kBusyLevel = 60;
// Long enough for the first node's swing and every map object to be under way.
constexpr int kSettleFrames = 120;

void BM_GameFrame(benchmark::State& state) {
  bench::GameSceneRun run(kBusyLevel);
  run.PressPlay();
  run.Frames(kSettleFrames, false);
  const std::int64_t frameBefore = engine::Time::frameCount();
  for (auto _ : state) run.Frame();
  state.counters["rss_mb"] = bench::ResidentMegabytes();
  state.counters["frames"] = static_cast<double>(engine::Time::frameCount() - frameBefore);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStepOfTheGameWorld(benchmark::State& state) {
  bench::GameSceneRun run(kBusyLevel);
  run.PressPlay();
  run.Frames(kSettleFrames, false);
  b2World& world = engine::PhysicsWorld::Instance().world();
  const float step = engine::Time::fixedDeltaTime();
  for (auto _ : state) {
    world.Step(step, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations);
  }
  int fixtures = 0;
  for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) ++fixtures;
  }
  state.counters["colliders"] = static_cast<double>(engine::FindObjectsOfType<engine::Collider2D>(false).size());
  state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
  state.counters["fixtures"] = fixtures;
  state.counters["fixed_steps_per_frame"] = 1.0 / (60.0 * static_cast<double>(step));
}
BENCHMARK(BM_BareBox2DStepOfTheGameWorld)->Unit(benchmark::kMicrosecond);

// The goal: a game frame without rendering costs at most this many bare steps of its world.
constexpr double kGoalFrameOverStep = 3.0;
constexpr int kMeasuredFrames = 3000;

double MicrosecondsEach(int count, const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

// Both in one process and one world, turn about, so that the machine's load weighs on both
// alike: the game's frames, then as many bare steps of the world they left.
void BM_GameFrameOverBareStep(benchmark::State& state) {
  bench::GameSceneRun run(kBusyLevel);
  run.PressPlay();
  run.Frames(kSettleFrames, false);
  b2World& world = engine::PhysicsWorld::Instance().world();
  const float step = engine::Time::fixedDeltaTime();
  double frame = 0.0;
  double bare = 0.0;
  for (auto _ : state) {
    frame = MicrosecondsEach(kMeasuredFrames, [&] { run.Frame(); });
    bare = MicrosecondsEach(kMeasuredFrames, [&] {
      world.Step(step, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations);
    });
    state.SetIterationTime(frame * 1e-6);
  }
  state.counters["frame_us"] = frame;
  state.counters["bare_step_us"] = bare;
  state.counters["ratio"] = frame / bare;
  state.counters["goal_ratio"] = kGoalFrameOverStep;
  state.counters["goal_met"] = frame / bare <= kGoalFrameOverStep ? 1.0 : 0.0;
}
BENCHMARK(BM_GameFrameOverBareStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

void BM_RenderedFrameWithHud(benchmark::State& state) {
  bench::GameSceneRun run(kBusyLevel);
  run.PressPlay();
  bench::ShowHudOnly(true);
  run.Frames(kSettleFrames, true);
  for (auto _ : state) {
    run.Frame();
    run.Render();
  }
  state.counters["rss_mb"] = bench::ResidentMegabytes();
}
BENCHMARK(BM_RenderedFrameWithHud)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
