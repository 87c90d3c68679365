/*
 * Passes requests to RoutineScheduler by id; an id of 0 is answered without asking it.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

void RoutineHandle::Stop() const {
  if (id_ != 0) RoutineScheduler::Stop(id_);
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineScheduler::IsRunning(id_); }

}  // namespace engine
