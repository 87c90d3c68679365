#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/OwnerCleanup.h"
#include "engine/system/Time.h"

namespace engine {
namespace {

// Clocks add up frame lengths; a wait of exactly n frames must not miss by a rounding error.
constexpr double kTimeTolerance = 1e-6;

struct Entry {
  Routine::Handle handle;
  const Component* owner;
  std::uint64_t id;
  bool dead;
};

struct State {
  State() {
    OwnerCleanup::Add({.componentStopped = &RoutineScheduler::StopOwnedBy, .collect = &RoutineScheduler::Collect});
  }
  std::vector<Entry> entries;
  std::uint64_t nextId = 1;
  std::vector<Routine::Handle> dying;  // kept to reuse its capacity
  int resuming = 0;                    // frames may not be destroyed while a routine runs
};

State& S() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static State* state = new State();
  return *state;
}

Entry* FindEntry(std::uint64_t id) {
  for (Entry& e : S().entries) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

bool Due(RoutineWait& wait) {
  if (Time::frameStamp() <= wait.frame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      return Time::timeAsDouble() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::RealTime:
      return Time::unscaledTimeAsDouble() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::Condition:
      return !wait.condition || wait.condition();
  }
  return true;
}

// Resumes the routine at index i; marks it dead when it ends.
void ResumeAt(std::size_t i) {
  Routine::Handle h = S().entries[i].handle;
  ++S().resuming;
  h.resume();
  --S().resuming;
  if (h.done()) S().entries[i].dead = true;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  State& s = S();
  const std::uint64_t id = s.nextId++;
  s.entries.push_back({routine.Release(), &owner, id, false});
  ResumeAt(s.entries.size() - 1);
  return RoutineHandle(id);
}

void RoutineScheduler::Stop(std::uint64_t id) {
  if (Entry* e = FindEntry(id)) e->dead = true;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) {
  const Entry* e = FindEntry(id);
  return e != nullptr && !e->dead;
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  for (Entry& e : S().entries) {
    if (e.owner == &owner) e.dead = true;
  }
}

void RoutineScheduler::ForgetOwner(const Component& owner) {
  StopOwnedBy(owner);
  if (S().resuming == 0) Collect();
}

void RoutineScheduler::ResumeDue() {
  State& s = S();
  for (std::size_t i = 0; i < s.entries.size(); ++i) {
    Entry& e = s.entries[i];
    if (e.dead) continue;
    if (!e.owner->gameObject().activeInHierarchy()) {
      e.dead = true;
      continue;
    }
    if (!Due(e.handle.promise().wait)) continue;
    ResumeAt(i);
  }
}

void RoutineScheduler::Collect() {
  State& s = S();
  if (s.resuming > 0) return;
  // Destroying a frame runs its locals' destructors, which may stop other routines: collect
  // the dead ones first, then destroy them.
  std::vector<Routine::Handle> dead;
  dead.swap(s.dying);
  for (const Entry& e : s.entries) {
    if (e.dead) dead.push_back(e.handle);
  }
  std::erase_if(s.entries, [](const Entry& e) { return e.dead; });
  for (Routine::Handle h : dead) h.destroy();
  dead.clear();
  if (s.dying.empty()) s.dying.swap(dead);
}

std::size_t RoutineScheduler::RunningCount() {
  return static_cast<std::size_t>(
      std::count_if(S().entries.begin(), S().entries.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace engine
