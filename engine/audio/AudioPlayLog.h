#pragma once
// What the sources played, for tests: every play is recorded while recording is on, with or
// without an audio device, so a test can check sounds on a machine that has none.
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct AudioPlay {
  std::string clip;     // the clip's name ("CoinSound")
  float volume = 1.0f;  // 0..1, as the source played it
  bool oneShot = false;
  bool loop = false;
};

class AudioPlayLog {
 public:
  // Turning it on or off forgets what was recorded.
  static void SetRecording(bool on);
  static bool IsRecording();
  // Every play since the last call, oldest first; then the log is empty.
  static std::vector<AudioPlay> Take();
  static void Record(const AudioClip& clip, float volume, bool oneShot, bool loop);
};

}  // namespace engine
