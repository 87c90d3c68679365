#include "engine/scene/FrameHooks.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace engine {
namespace {

struct Entry {
  FrameHooks::Id id;
  FrameHooks::Hook hook;
  bool removed = false;
};

// Deques: a hook that adds hooks while it runs must not move the running one.
struct Hooks {
  FrameHooks::Id nextId = 1;
  std::deque<Entry> begin, render, end;
  std::vector<FixedStepper*> steppers;  // null: removed while stepping
  int running = 0;
  bool removals = false;  // something is marked removed and not yet compacted away
};

Hooks& H() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static Hooks* hooks = new Hooks();
  return *hooks;
}

FrameHooks::Id Add(std::deque<Entry>& list, FrameHooks::Hook hook) {
  const FrameHooks::Id id = H().nextId++;
  list.push_back({id, std::move(hook)});
  return id;
}

void Compact() {
  if (H().running > 0 || !H().removals) return;
  H().removals = false;
  for (auto* list : {&H().begin, &H().render, &H().end}) {
    std::erase_if(*list, [](const Entry& e) { return e.removed; });
  }
  std::erase(H().steppers, nullptr);
}

// Runs the hooks present at the start; removals take effect at once, additions next time.
void Run(std::deque<Entry>& list) {
  ++H().running;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!list[i].removed) list[i].hook();
  }
  --H().running;
  Compact();
}

template <class Fn>
void EachStepper(const Fn& fn) {
  ++H().running;
  const std::size_t count = H().steppers.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed afresh on each pass because steppers is a vector: a stepper that registers another
    // may reallocate it, which would invalidate an iterator.
    if (FixedStepper* s = H().steppers[i]) fn(*s);
  }
  --H().running;
  Compact();
}

}  // namespace

FrameHooks::Id FrameHooks::AddFrameBegin(Hook hook) { return Add(H().begin, std::move(hook)); }
FrameHooks::Id FrameHooks::AddRender(Hook hook) { return Add(H().render, std::move(hook)); }
FrameHooks::Id FrameHooks::AddFrameEnd(Hook hook) { return Add(H().end, std::move(hook)); }

void FrameHooks::Remove(Id id) {
  for (auto* list : {&H().begin, &H().render, &H().end}) {
    for (Entry& e : *list) {
      if (e.id == id) e.removed = true;
    }
  }
  H().removals = true;
  Compact();
}

void FrameHooks::AddFixedStepper(FixedStepper& stepper) {
  auto& s = H().steppers;
  // A second registration is ignored, so a stepper is not stepped twice per fixed step. One
  // removed and added again during a run goes to the end, as its old slot is already null.
  if (std::find(s.begin(), s.end(), &stepper) == s.end()) s.push_back(&stepper);
}

void FrameHooks::RemoveFixedStepper(FixedStepper& stepper) {
  std::replace(H().steppers.begin(), H().steppers.end(), &stepper, static_cast<FixedStepper*>(nullptr));
  H().removals = true;
  Compact();
}

void FrameHooks::RunFrameBegin() { Run(H().begin); }
void FrameHooks::RunRender() { Run(H().render); }
void FrameHooks::RunFrameEnd() { Run(H().end); }
void FrameHooks::RunBeforeFixedStep() {
  EachStepper([](FixedStepper& s) { s.BeforeFixedStep(); });
}
void FrameHooks::RunStep(float dt) {
  EachStepper([dt](FixedStepper& s) { s.Step(dt); });
}
void FrameHooks::RunAfterFixedStep() {
  EachStepper([](FixedStepper& s) { s.AfterFixedStep(); });
}

// nextId is not reset, so an id handed out before the clear cannot match a hook added later.
void FrameHooks::Clear() {
  H().begin.clear();
  H().render.clear();
  H().end.clear();
  H().steppers.clear();
}

}  // namespace engine
