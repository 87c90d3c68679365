/*
 * Reports a map part that holds too many objects or is too high, testing each limit on its own so
 * that one part can draw both problems.
 */
#include "level/map/MapPartLimits.h"

#include <string>

#include "data/ContentLimits.h"
#include "level/map/MapPartCatalog.h"

void MapPartLimits::Check(const MapPartFile& part, MapPartReport& report) {
  const auto objects = part.Objects.size();
  // Exactly the limit still passes; the cast keeps both sides unsigned.
  if (objects > static_cast<std::size_t>(ContentLimits::ObjectsPerPart)) {
    report.Map("the part holds " + std::to_string(objects) + " objects; a part may hold at most " +
               std::to_string(ContentLimits::ObjectsPerPart));
  }
  // Not "<=": a NaN height must not pass.
  if (!(part.Height <= ContentLimits::PartHeight)) {
    report.Map("the part is " + MapPartCatalog::ValueText(part.Height) +
               " units high (Height); a part may be at most " + MapPartCatalog::ValueText(ContentLimits::PartHeight));
  }
}
