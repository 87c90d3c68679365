#pragma once
// The checks that look at a whole object or at several: every object lies inside its part,
// round shapes are circles, a moving obstacle's limits hold it and stay in the part, and a
// boss's lane is an accelerate area of the same part that no other boss claims.
#include "level/map/MapPartFile.h"
#include "level/map/MapPartReport.h"

class MapPartRules {
 public:
  struct Bounds {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
  };

  // How far rounding in Tiled's pixels may carry an object past an edge (world units).
  static constexpr float Tolerance = 0.001f;

  static void Check(const MapPartFile& part, MapPartReport& report);
  // The box around the object's shape as it is turned.
  static Bounds Extent(const MapPartObject& object);

 private:
  static void Inside(const MapPartFile& part, const MapPartObject& object, MapPartReport& report);
  static void Round(const MapPartObject& object, MapPartReport& report);
  static void Moving(const MapPartFile& part, const MapPartObject& object, MapPartReport& report);
  static void Bosses(const MapPartFile& part, MapPartReport& report);
};
