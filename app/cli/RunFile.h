#pragma once
// The text of a recorded run (`--record FILE`, `--replay FILE`): a header with what makes the
// run repeat, then one line per input with its frame, in the order the game got them.
//
//   hookline-run 1
//   version hookline 0.1 (commit 3e793a7c1f0b)
//   seed 1234
//   start 1798012345000000000 2026-12-23T09:30:00
//   lang English
//   size 450 975
//   display headless
//   scene level 3
//   resources Data=9c0e... MapParts=41aa... Res=07b3...
//   prefs {"Coins":120}
//   0 touch 0 began 225 487.5
//   0 host HeartBeat.AdsStatus,{"RewardVideoAvailable":1}
//   1 touch 0 ended 225 487.5
//   60 check 5be1f0c2a9d3e877 0d4c1e2f3a4b5c6d
//   ...
//   1200 end 77a1c0d2e3f4a5b6 1a2b3c4d5e6f7a8b
//
// Every `check` line (and the `end` line) carries the state digest at the end of its frame
// and a digest of the file's bytes since the previous check, so a changed file is caught
// before it is played and the place named.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/resources/ResourceDigest.h"
#include "engine/system/Fnv.h"

struct RunHeader {
  std::string version;
  std::uint32_t seed = 0;
  std::int64_t startUtcNs = 0;
  std::string startLocal;  // the same instant on the recording machine's clock, for people
  std::string language;
  int width = 0;
  int height = 0;
  bool window = false;  // played in a window (else without one)
  std::string scene;    // menu | level N | challenge N | demo | playground
  engine::ResourceDigest::Folders resources;
  std::string prefs;  // the saved values at the start, one JSON object
};

struct RunEntry {
  enum class Kind { Touch, Key, Focus, Pointer, Pad, Host, Time, Size, Check, End };
  long long frame = 0;
  Kind kind = Kind::Touch;
  int a = 0;  // touch: the finger; key: the SDL key code; pad: the button; size: the width
  int b = 0;  // touch: the phase; size: the height
  float x = 0.0f;
  float y = 0.0f;
  bool late = false;         // touch: queued after the frame took its input (it counts in the next)
  double seconds = 0.0;      // time: the frame's length
  std::int64_t clockNs = 0;  // time: how far the clock the game read moved since the last time line
  std::uint64_t digest = 0;  // check, end: the state digest
  std::uint64_t bytes = 0;   // check, end: the digest of the file's bytes since the last check
  std::string text;          // host: the message
};

struct RunRecording {
  RunHeader header;
  std::vector<RunEntry> entries;  // in file order; check and end lines included
  bool ended = false;             // the end line was there (the run finished)
};

class RunFile {
 public:
  static constexpr std::string_view kMagic = "hookline-run 1";

  // The lines before the entries, each ending in '\n'.
  static std::string HeaderText(const RunHeader& header);
  // One entry's line, with its '\n', into `out` (at least kMaxLine bytes) for all kinds but
  // host (whose text has no bound); returns its length.
  static constexpr std::size_t kMaxLine = 160;
  static std::size_t EntryLine(const RunEntry& entry, char* out);
  static std::string HostLine(long long frame, std::string_view message);
  // The digest of a stretch of the file's bytes, continued from `digest`.
  static constexpr std::uint64_t kBytesStart = engine::Fnv::kStart;
  static std::uint64_t AddBytes(std::uint64_t digest, std::string_view bytes);

  struct ReadResult {
    RunRecording run;
    std::string error;  // "FILE:LINE: what is wrong" when the file cannot be played
    bool ok() const { return error.empty(); }
  };
  static ReadResult Read(const std::filesystem::path& file);
  static ReadResult Parse(std::string_view text, const std::string& fileName);
};
