// The bus against the plainest alternative: the same handlers called through a vector of
// std::function. Also counts heap allocations per notify (there should be none).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/EventManager.h"
#include "core/MessageSystemEvents.h"
#include "tests/support/CountingNew.h"

namespace {

// DoNotOptimize keeps the increment in the measured loop; without it the compiler could drop the
// handler's only work.
struct Counter {
  long calls = 0;
  void OnEvent(const EventMessage*) { benchmark::DoNotOptimize(++calls); }
};

// Sized once and never grown, so the pointers handed to the bus stay valid for the whole process.
// Five is also the largest handler count that may be asked for.
std::vector<Counter>& Receivers() {
  static std::vector<Counter> receivers(5);
  return receivers;
}

// Both runs share one bus in one process, so each has its own name; otherwise the run with one
// handler would also call the other run's five. A count other than 1 gets the second name.
const EventName& NameFor(int handlers) {
  static const EventName one{"Bench.OneHandler"};
  static const EventName five{"Bench.FiveHandlers"};
  return handlers == 1 ? one : five;
}

void Register(int handlers) {
  auto& bus = EventManager::instance();
  for (int i = 0; i < handlers; ++i)
    bus.register_(NameFor(handlers), EventHandler::Of<&Counter::OnEvent>(&Receivers()[i]));
}

void BM_Notify(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  Register(handlers);
  const EventName& name = NameFor(handlers);
  auto& bus = EventManager::instance();
  // Opened after Register, so that what registration allocates is not charged to notify.
  counting_new::Scope allocations;
  for (auto _ : state) bus.notify(name);
  state.counters["allocs_per_notify"] =
      static_cast<double>(allocations.Allocations()) / static_cast<double>(state.iterations());
}

void BM_NotifyByText(benchmark::State& state) {
  Register(1);
  auto& bus = EventManager::instance();
  const std::string text = "Bench.OneHandler";
  // The EventName is built from the text on every pass, so this adds that cost to a notify with
  // one handler.
  for (auto _ : state) bus.notify(EventName(text));
}

void BM_FunctionVector(benchmark::State& state) {
  const int handlers = static_cast<int>(state.range(0));
  std::vector<std::function<void(const EventMessage*)>> chain;
  for (int i = 0; i < handlers; ++i) {
    Counter* c = &Receivers()[i];
    chain.emplace_back([c](const EventMessage* m) { c->OnEvent(m); });
  }
  for (auto _ : state) {
    for (const auto& f : chain) f(nullptr);
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_FunctionVector)->Arg(1)->Arg(5);
BENCHMARK(BM_Notify)->Arg(1)->Arg(5);
BENCHMARK(BM_NotifyByText);
BENCHMARK_MAIN();
