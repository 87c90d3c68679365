/*
 * Hands out the entries of one frame at a time, sorted by what the caller asks for: inputs, host
 * messages, the time line or the check. All four go through Seek, which keeps the current frame's
 * stretch of the entry list.
 */
#include "app/cli/RunReplayer.h"

// Searches only forward from the last stretch, so frames must be asked for in rising order. With
// entries at frames 0, 0, 1 and 60, frame 0 gives [0, 2), frame 1 gives [2, 3), and frame 5 gives
// the empty [3, 3), leaving 60 for later.
void RunReplayer::Seek(long long frame) {
  if (frame == frame_) return;
  const auto& entries = run_.entries;
  std::size_t i = end_;
  while (i < entries.size() && entries[i].frame < frame) ++i;
  begin_ = i;
  while (i < entries.size() && entries[i].frame == frame) ++i;
  end_ = i;
  frame_ = frame;
}

void RunReplayer::Feed(long long frame, bool late, Target& target) {
  ForEach(frame, [&](const RunEntry& e) {
    const bool input = e.kind == RunEntry::Kind::Touch || e.kind == RunEntry::Kind::Key ||
                       e.kind == RunEntry::Kind::Focus || e.kind == RunEntry::Kind::Pointer ||
                       e.kind == RunEntry::Kind::Pad || e.kind == RunEntry::Kind::Size;
    if (input && e.late == late) target.ReplayEntry(e);
  });
}

void RunReplayer::Host(long long frame, std::vector<std::string>& messages) {
  messages.clear();
  ForEach(frame, [&](const RunEntry& e) {
    if (e.kind == RunEntry::Kind::Host) messages.push_back(e.text);
  });
}

const RunEntry* RunReplayer::Time(long long frame) {
  const RunEntry* found = nullptr;
  ForEach(frame, [&](const RunEntry& e) {
    if (e.kind == RunEntry::Kind::Time) found = &e;
  });
  return found;
}

const RunEntry* RunReplayer::Check(long long frame) {
  const RunEntry* found = nullptr;
  ForEach(frame, [&](const RunEntry& e) {
    if (e.kind == RunEntry::Kind::Check || e.kind == RunEntry::Kind::End) found = &e;
  });
  return found;
}
