#pragma once
// The size limits of one map part (data/ContentLimits.h): how many objects it holds and how
// high it is. A part beyond them is refused like any other broken part.
#include "level/map/MapPartFile.h"
#include "level/map/MapPartReport.h"

class MapPartLimits {
 public:
  static void Check(const MapPartFile& part, MapPartReport& report);
};
