#pragma once
// A number that sums up the state of the running game as the engine sees it: every object of
// the loaded scene and of the kept ones (active or not, where it is, how it is turned and
// scaled), game time and the default random stream. Two runs that agree on it at a frame are
// (almost surely) in the same state there. For replays' checks; not cheap enough for every frame.
#include <cstdint>

namespace engine {

class SceneDigest {
 public:
  static std::uint64_t Now();
};

}  // namespace engine
