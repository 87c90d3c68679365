// Any text as a stored challenge ghost: it is refused with a reason or read into a path that
// fits its bound, codes back to a text that reads the same, and flies on finite places.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level/GhostPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const GhostPath::Decoded decoded = GhostPath::Decode(text);
  if (!decoded.path) {
    if (decoded.problem.empty()) std::abort();
    return 0;
  }
  const GhostPath& path = *decoded.path;
  if (path.Empty() || path.Size() > GhostPath::kMaxSamples || !decoded.problem.empty()) std::abort();
  const std::string again = path.Encode(decoded.bestTime);
  if (again.size() > GhostPath::kMaxTextBytes) std::abort();
  const GhostPath::Decoded back = GhostPath::Decode(again);
  if (!back.path || back.path->Steps() != path.Steps()) std::abort();
  for (const float t : {0.0f, 0.4f * path.Duration(), path.Duration()}) {
    const auto at = path.At(t);
    if (!at || !std::isfinite(at->x) || !std::isfinite(at->y)) std::abort();
  }
  return 0;
}
