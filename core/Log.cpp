/*
 * Forwards each call, text unchanged, to the engine's log by severity.
 */
#include "core/Log.h"

#include "engine/system/Log.h"

void Log::i(std::string_view str) { engine::log::Info(str); }
void Log::w(std::string_view str) { engine::log::Warn(str); }
void Log::e(std::string_view str) { engine::log::Error(str); }
