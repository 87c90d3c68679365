#pragma once
// The map-part checks of `hookline validate`.
#include <string>
#include <vector>

#include "level/map/MapPartProblem.h"

// Every part in the MapParts/ folders of the resource roots (engine::Resources), each as the
// game would load it: a part in a folder given with --resources hides the built-in one of the
// same id. Ids in natural order ("2" before "10").
std::vector<MapPartProblem> CheckAllMapParts();

// Every id names a part the game can load ("MapParts/<id>.json" in some root); each missing
// or empty id is reported once. The level tables hand their ids here.
std::vector<MapPartProblem> CheckMapPartIds(const std::vector<std::string>& ids);

// The ids of every part in the resource roots, in natural order.
std::vector<std::string> ListMapPartIds();
