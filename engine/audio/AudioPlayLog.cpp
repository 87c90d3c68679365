/*
 * Keeps one process-wide list of plays, filled by Record while recording is on and emptied by Take
 * or a call to SetRecording.
 */
#include "engine/audio/AudioPlayLog.h"

#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

struct Recorder {
  bool on = false;
  std::vector<AudioPlay> plays;
};

Recorder& TheRecorder() {
  static Recorder recorder;
  return recorder;
}

}  // namespace

void AudioPlayLog::SetRecording(bool on) {
  Recorder& recorder = TheRecorder();
  recorder.on = on;
  recorder.plays.clear();
}

bool AudioPlayLog::IsRecording() { return TheRecorder().on; }

// Moves the list out and leaves an empty one; recording stays on or off as it was.
std::vector<AudioPlay> AudioPlayLog::Take() { return std::exchange(TheRecorder().plays, {}); }

void AudioPlayLog::Record(const AudioClip& clip, float volume, bool oneShot, bool loop) {
  Recorder& recorder = TheRecorder();
  // Entries hold the clip's name, not the clip, so they stay readable after it is destroyed.
  if (recorder.on) recorder.plays.push_back({clip.name(), volume, oneShot, loop});
}

}  // namespace engine
