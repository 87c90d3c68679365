/*
 * Runs a callable after a wait; it is taken by value, so the coroutine frame owns it across the
 * suspension.
 */
#include "core/CoroutineHelper.h"

#include "engine/routine/Seconds.h"

engine::Routine CoroutineHelper::CoroutineDelay(float time, std::function<void()> method) {
  co_await engine::Seconds(time);
  method();
}
