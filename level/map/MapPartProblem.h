#pragma once
// One thing wrong with a map part: its file, the Tiled object it concerns (0: the map as a
// whole) and what is wrong, worded for the designer who has the file open in Tiled.
#include <string>

struct MapPartProblem {
  std::string file;
  int objectId = 0;
  std::string message;

  bool operator==(const MapPartProblem&) const = default;

  // "file: object 7: message", or "file: message" for the map as a whole.
  std::string Format() const;
};
