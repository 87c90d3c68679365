/*
 * Names the object in the line only when there is one.
 */
#include "level/map/MapPartProblem.h"

std::string MapPartProblem::Format() const {
  if (objectId == 0) return file + ": " + message;
  return file + ": object " + std::to_string(objectId) + ": " + message;
}
