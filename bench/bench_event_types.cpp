// Catalogue entries on the bus: an Event<> with handlers that take nothing (beside
// bench_event_manager's BM_Notify, the same publication by plain name), and an Event<float>
// whose handler takes the float beside the same publication by plain name with a message its
// handler reads. Also counts heap allocations per notify (there should be none).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/EventManager.h"
#include "tests/support/CountingNew.h"

namespace {

struct Counter {
  long calls = 0;
  float sum = 0.0f;
  void OnTyped() { benchmark::DoNotOptimize(++calls); }
  void OnAngle(float angle) { benchmark::DoNotOptimize(sum += angle); }
  void OnAngleMessage(const EventMessage* msg) { benchmark::DoNotOptimize(sum += EventMessage::ParamOf<float>(msg)); }
};

std::vector<Counter>& Receivers() {
  static std::vector<Counter> receivers(5);
  return receivers;
}

const Event<> kTypedOne{"Bench.TypedOne"};
const Event<> kTypedFive{"Bench.TypedFive"};
const Event<float> kAngle{"Bench.Angle"};
const EventName kAngleByName{"Bench.AngleByName"};

void BM_NotifyTyped(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  const Event<>& event = handlers == 1 ? kTypedOne : kTypedFive;
  auto& bus = EventManager::instance();
  for (int i = 0; i < handlers; ++i) bus.register_(event, EventHandler::Of<&Counter::OnTyped>(&Receivers()[i]));
  counting_new::Scope allocations;
  for (auto _ : state) bus.notify(event);
  state.counters["allocs_per_notify"] =
      static_cast<double>(allocations.Allocations()) / static_cast<double>(state.iterations());
}

void BM_NotifyFloatTyped(benchmark::State& state) {
  auto& bus = EventManager::instance();
  bus.register_(kAngle, EventHandler::Of<&Counter::OnAngle>(&Receivers()[0]));
  counting_new::Scope allocations;
  float angle = 0.0f;
  for (auto _ : state) bus.notify(kAngle, angle += 0.5f);
  state.counters["allocs_per_notify"] =
      static_cast<double>(allocations.Allocations()) / static_cast<double>(state.iterations());
}

void BM_NotifyFloatByMessage(benchmark::State& state) {
  auto& bus = EventManager::instance();
  bus.register_(kAngleByName, EventHandler::Of<&Counter::OnAngleMessage>(&Receivers()[0]));
  float angle = 0.0f;
  for (auto _ : state) {
    const EventMessage msg(angle += 0.5f);
    bus.notify(kAngleByName, msg);
  }
}

}  // namespace

BENCHMARK(BM_NotifyTyped)->Arg(1)->Arg(5);
BENCHMARK(BM_NotifyFloatTyped);
BENCHMARK(BM_NotifyFloatByMessage);
BENCHMARK_MAIN();
