#pragma once
// A delayed call: a routine that waits `time` seconds of game time, then calls `method` once.
// Start it on a component; it dies with that component's object without calling. A time of 0
// or less calls one frame later, never at once.
#include <functional>

#include "engine/routine/Routine.h"

class CoroutineHelper {
 public:
  static engine::Routine CoroutineDelay(float time, std::function<void()> method);
};
