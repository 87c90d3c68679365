/*
 * Passes on the engine clock's UTC time in milliseconds.
 */
#include "core/TimeUtil.h"

#include "engine/system/Clock.h"

std::int64_t TimeUtil::getTimestamp() { return engine::Clock::NowUtcMs(); }
