#pragma once
// The ball's path through one challenge run, sampled at a fixed rate of the challenge clock
// and kept in whole hundredths of a world unit. As text (Encode) it is a short header and
// the samples delta-coded into base64, never more than kMaxTextBytes, so a best run of any
// length fits beside its time in the saved data. Decode refuses text that is damaged in
// any way (wrong header, count or check sum), saying what is wrong.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"

class GhostPath {
 public:
  static constexpr float kSamplesPerSecond = 30.0f;
  static constexpr float kUnitsPerStep = 0.01f;
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;
  // The longest header Encode writes, and the samples that can fit beside it at the least
  // (one byte a coordinate): a recording never holds more.
  static constexpr std::size_t kHeaderBytes = 64;
  static constexpr std::size_t kMaxSamples = (kMaxTextBytes - kHeaderBytes) / 4 * 3 / 2;
  // A step longer than this between two samples is a jump (a revive, a wrap), not flight:
  // the ghost does not glide across it.
  static constexpr float kJumpUnits = 1.5f;

  struct Step {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Step&) const = default;
  };

  // Makes room for the longest recording, so that adding samples never allocates.
  void Reserve() { steps_.reserve(kMaxSamples); }
  // The next sample; false (and nothing kept) when the path is full.
  bool Add(engine::Vec2 position);
  std::size_t Size() const { return steps_.size(); }
  bool Empty() const { return steps_.empty(); }
  const std::vector<Step>& Steps() const { return steps_; }
  // The clock time of the last sample.
  float Duration() const;
  // Where the ball was at this clock time, between the samples either side; nothing after
  // the last one.
  std::optional<engine::Vec2> At(float seconds) const;

  // The text for the saved data, with the best time it belongs to (as it is stored). A path
  // too long for kMaxTextBytes keeps its beginning.
  std::string Encode(std::string_view bestTime) const;
  struct Decoded;
  static Decoded Decode(std::string_view text);

 private:
  std::vector<Step> steps_;
};

struct GhostPath::Decoded {
  std::optional<GhostPath> path;
  std::string bestTime;  // the time the path was stored with
  std::string problem;   // what is wrong with the text, when there is no path
};
