/*
 * Passes a component's teardown, enabling and routines on to RoutineScheduler and SceneRuntime,
 * after checking where needed that it is attached and its object active.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/system/Log.h"

namespace engine {

Component::~Component() {
  RoutineScheduler::ForgetOwner(*this);
  SceneRuntime::Unregister(*this);
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // A component not yet attached only stores the flag; it has no object yet.
  if (gameObject_ != nullptr) SceneRuntime::EnableChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine.valid()) return {};
  // The null test must come first, since the last one dereferences gameObject_.
  if (gameObject_ == nullptr || destroyed_ || !gameObject_->activeInHierarchy()) {
    log::Warn("StartRoutine: '" + (gameObject_ ? gameObject_->Path() : std::string("?")) +
              "' is inactive, destroyed or a template; the routine does not run");
    return {};
  }
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { RoutineScheduler::StopOwnedBy(*this); }

}  // namespace engine
