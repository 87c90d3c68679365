#pragma once
// Values from outside (a stored name, a table cell) go into log lines quoted and cut to a
// readable length, so a huge value cannot flood the log on every line that names it.
#include <string>
#include <string_view>

namespace engine::log {

inline constexpr std::size_t kQuotedLimit = 80;

// "value", or "the first 80 bytes…" (1048576 bytes) for a longer one; never cut inside a
// UTF-8 character.
std::string Quoted(std::string_view value);

}  // namespace engine::log
