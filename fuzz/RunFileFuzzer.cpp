// Any text as a --replay file (a run attached to a bug report comes from anywhere): it is read
// into a run or refused with one line that names the file, never anything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/cli/RunFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RunFile::ReadResult result = RunFile::Parse(text, "fuzzed.hlrun");
  if (!result.ok()) {
    if (result.error.rfind("fuzzed.hlrun", 0) != 0 || result.error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (result.run.header.width <= 0 || result.run.header.height <= 0) std::abort();
  long long frame = 0;
  for (const RunEntry& e : result.run.entries) {
    // Frames only go on, and every input is one the game can take.
    if (e.frame < frame) std::abort();
    frame = e.frame;
    if (e.kind == RunEntry::Kind::Touch && (e.b < 0 || e.b > 4 || !std::isfinite(e.x) || !std::isfinite(e.y)))
      std::abort();
    if (e.kind == RunEntry::Kind::Pad && (e.a < 0 || e.a > 6)) std::abort();
    if (e.kind == RunEntry::Kind::Time && !(e.seconds > 0.0 && std::isfinite(e.seconds))) std::abort();
  }
  return 0;
}
