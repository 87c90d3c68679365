#pragma once
// One assembled map, as "Map.MapInitFinish" hands it to the level rules (the payload is a
// `Map` by value). Progress is measured against MapLength, the top of the stack in the map
// container's space, where the destination goes.
struct Map {
  float MapLength = 0.0f;  // world units: the sum of the heights of the parts built
};
