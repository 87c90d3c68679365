#pragma once
// The root of every map-part template and of each copy a level stacks: how far above its
// own origin the next part stands. The value comes from the part's file (its `Height`).
#include "engine/scene/Cloneable.h"

class MapPart : public engine::Cloneable<MapPart> {
 public:
  float Height = 0.0f;  // world units
};
