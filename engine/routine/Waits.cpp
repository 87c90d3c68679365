// The awaitables only note what the routine waits for; RoutineScheduler decides when.
#include <utility>

#include "engine/routine/NextFrame.h"
#include "engine/routine/RealSeconds.h"
#include "engine/routine/Seconds.h"
#include "engine/routine/Until.h"
#include "engine/system/Time.h"

namespace engine {
namespace {
// The record lives in the promise and serves one co_await of the routine after another, so an old
// deadline or predicate is cleared here before the caller sets the field its kind needs.
RoutineWait& Reset(Routine::Handle h, RoutineWait::Kind kind) {
  RoutineWait& w = h.promise().wait;
  w.kind = kind;
  w.frame = Time::frameStamp();
  w.until = 0.0;
  w.condition = nullptr;
  return w;
}
}  // namespace

void Seconds::await_suspend(Routine::Handle h) const {
  // The deadline is absolute: at game time 12.5, Seconds(2) stores 14.5.
  Reset(h, RoutineWait::Kind::GameTime).until = Time::timeAsDouble() + static_cast<double>(seconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
  Reset(h, RoutineWait::Kind::RealTime).until = Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { Reset(h, RoutineWait::Kind::NextFrame); }

void Until::await_suspend(Routine::Handle h) {
  // The predicate is moved out, so an Until object serves one co_await only.
  Reset(h, RoutineWait::Kind::Condition).condition = std::move(condition);
}

}  // namespace engine
