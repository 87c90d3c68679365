#include "engine/tween/Tweener.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/OwnerCleanup.h"
#include "engine/system/Time.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {

// A deque: callbacks that start tweens must not move the record being advanced.
struct State {
  State() { OwnerCleanup::Add({.objectGone = &Tweener::KillOwnedBy, .collect = &Tweener::Collect}); }
  std::deque<Tweener::Record> records;
  std::uint64_t nextId = 1;
  int advancing = 0;
};

State& S() {
  // Never destroyed: objects still alive at exit must find it when they go.
  static State* state = new State();
  return *state;
}

void Capture(Tweener::Record& r) {
  Transform& t = r.owner->transform();
  switch (r.kind) {
    case Tweener::Kind::Move:
      r.from = t.position();
      break;
    case Tweener::Kind::MoveLocal:
      r.from = t.localPosition();
      break;
    case Tweener::Kind::Scale:
      r.from = t.localScale();
      break;
    case Tweener::Kind::Rotate:
      r.from = {t.localRotation(), 0};
      break;
    case Tweener::Kind::ValueFloat:
    case Tweener::Kind::ValueVec2:
      break;
  }
}

// Applies progress e (eased; exactly the target when done) and returns the value for Vec2 callbacks.
Vec2 Apply(Tweener::Record& r, float e, bool done) {
  const Vec2 v = done ? r.to : Vec2::Lerp(r.from, r.to, e);
  Transform& t = r.owner->transform();
  switch (r.kind) {
    case Tweener::Kind::Move:
      t.SetPosition(v);
      break;
    case Tweener::Kind::MoveLocal:
      t.SetLocalPosition(v);
      break;
    case Tweener::Kind::Scale:
      t.SetLocalScale(v);
      break;
    case Tweener::Kind::Rotate:
      t.SetLocalRotation(v.x);
      break;
    case Tweener::Kind::ValueFloat:
    case Tweener::Kind::ValueVec2:
      break;
  }
  return v;
}

// Callbacks run moved out of the record, so they may replace or kill their own tween. Records
// stay at their index while tweens advance (removal waits for Collect).
template <class F, class... A>
void Notify(std::size_t index, F Tweener::Record::*member, A... args) {
  if (!(S().records[index].*member)) return;
  F callback = std::move(S().records[index].*member);
  callback(args...);
  Tweener::Record& r = S().records[index];
  if (!(r.*member)) r.*member = std::move(callback);
}

void Step(std::size_t index) {
  Tweener::Record& r = S().records[index];
  r.elapsed += r.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (r.elapsed < r.delay) return;
  if (!r.started) {
    r.started = true;
    Capture(r);
  }
  const float t = r.duration > 0.0f ? (r.elapsed - r.delay) / r.duration : 1.0f;
  const bool done = t >= 1.0f;
  const float e = done ? 1.0f : Easing::Evaluate(r.ease, t);
  const Vec2 v = Apply(r, e, done);
  const bool floatValue = r.kind == Tweener::Kind::ValueFloat;
  if (done) r.dead = true;
  Notify(index, &Tweener::Record::onUpdate, floatValue ? v.x : e);
  Notify(index, &Tweener::Record::onUpdateVec2, v);
  if (!done) return;
  // A kill during the last update (or the owner's death) has cleared onComplete.
  std::function<void()> complete = std::move(S().records[index].onComplete);
  S().records[index].onComplete = nullptr;
  if (complete) complete();
}

}  // namespace

std::uint64_t Tweener::Add(Record record) {
  record.id = S().nextId++;
  record.createdFrame = Time::frameStamp();
  S().records.push_back(std::move(record));
  return S().records.back().id;
}

Tweener::Record* Tweener::Find(std::uint64_t id) {
  for (Record& r : S().records) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

void Tweener::Kill(std::uint64_t id) {
  if (Record* r = Find(id)) {
    r->dead = true;
    r->onComplete = nullptr;
  }
}

void Tweener::KillOwnedBy(const GameObject& owner) {
  for (Record& r : S().records) {
    if (r.owner == &owner) {
      r.dead = true;
      r.onComplete = nullptr;
    }
  }
}

bool Tweener::Owns(const GameObject& owner) {
  return std::any_of(S().records.begin(), S().records.end(),
                     [&](const Record& r) { return !r.dead && r.owner == &owner; });
}

void Tweener::Advance() {
  State& s = S();
  ++s.advancing;
  const std::int64_t frame = Time::frameStamp();
  for (std::size_t i = 0; i < s.records.size(); ++i) {
    const Record& r = s.records[i];
    if (r.dead || r.createdFrame == frame) continue;
    Step(i);
  }
  --s.advancing;
}

void Tweener::Collect() {
  if (S().advancing > 0) return;
  std::erase_if(S().records, [](const Record& r) { return r.dead; });
}

std::size_t Tweener::LiveCount() {
  return static_cast<std::size_t>(
      std::count_if(S().records.begin(), S().records.end(), [](const Record& r) { return !r.dead; }));
}

}  // namespace engine
