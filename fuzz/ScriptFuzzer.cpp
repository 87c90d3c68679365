// Any text as a --script file: it is read into commands or refused with one line that names
// the place, never anything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/cli/ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ScriptReader::Result result = ScriptReader::Parse(text, "fuzzed.txt");
  if (!result.ok()) {
    // A refusal names the script and the line, on one line of its own, and keeps no command.
    if (result.error.rfind("fuzzed.txt:", 0) != 0 || result.error.find('\n') != std::string::npos) std::abort();
    if (!result.commands.empty()) std::abort();
    return 0;
  }
  for (const ScriptCommand& command : result.commands) {
    // Every command runs at a frame that can come: never before frame 0.
    if (!command.AnchoredToEvent() && command.frame < 0) std::abort();
    if (command.offset < 0) std::abort();
    // A tap lands somewhere on a screen.
    if (command.x && !std::isfinite(*command.x)) std::abort();
    if (command.y && !std::isfinite(*command.y)) std::abort();
  }
  return 0;
}
