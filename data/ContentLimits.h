#pragma once
// What a level and its pictures may hold at most: far above anything a designer makes by
// accident (the shipped content stays well inside), and within what the game carries at 60
// frames a second and in memory. `hookline validate` and the start of every run refuse
// content beyond them, naming the file, the limit and the value. The figures they were sized
// from are in docs/reliability.md (tools/content_limits.py measures them).
#include <cstddef>

struct ContentLimits {
  // Objects of one map part (the shipped parts have at most 30).
  static constexpr int ObjectsPerPart = 200;
  // Map parts of one level (the shipped levels have at most 7). With full parts, 6 000
  // objects: about a third of a frame at 60 a second.
  static constexpr int PartsPerLevel = 30;
  // A part's Height in world units (the shipped parts are 5 to 12 high).
  static constexpr float PartHeight = 100.0f;
  // Either side of one picture, in pixels (the shipped pictures are at most 1280).
  static constexpr int PictureSide = 4096;
  // Every picture decoded at once, four bytes a pixel (the shipped ones take 29 MiB).
  static constexpr std::size_t DecodedPictureBytes = std::size_t{256} * 1024 * 1024;
};
