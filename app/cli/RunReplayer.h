#pragma once
// Plays a recorded run back into the same places the inputs entered when it was recorded, frame
// by frame: what came before the frame took its input, what came after (it counts in the
// next frame), the host's messages at delivery, the frame's length and clock, and the checks
// at the end of the frame. Nothing live reaches the game meanwhile.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/RunFile.h"

class RunReplayer {
 public:
  // Where replayed inputs go (the run that plays).
  class Target {
   public:
    virtual ~Target() = default;
    virtual void ReplayEntry(const RunEntry& entry) = 0;
  };

  explicit RunReplayer(RunRecording run) : run_(std::move(run)) {}

  const RunHeader& header() const { return run_.header; }
  bool ended() const { return run_.ended; }
  // The last frame the recording knows: its end line's, or the last line's.
  long long lastFrame() const { return run_.entries.empty() ? 0 : run_.entries.back().frame; }

  // This frame's inputs from before it took its input (late ones: false), or after.
  void Feed(long long frame, bool late, Target& target);
  void Host(long long frame, std::vector<std::string>& messages);
  // The recorded length and clock of this frame, when the recording has them (a window's).
  const RunEntry* Time(long long frame);
  // This frame's check or end line, if any.
  const RunEntry* Check(long long frame);

 private:
  void Seek(long long frame);
  template <class Fn>
  void ForEach(long long frame, const Fn& fn) {
    Seek(frame);
    for (std::size_t i = begin_; i < end_; ++i) fn(run_.entries[i]);
  }

  RunRecording run_;
  long long frame_ = -1;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};
