#pragma once
// Marks its scene object to survive scene loads once it starts.
#include "engine/scene/Cloneable.h"

class KeepAcrossScenes : public engine::Cloneable<KeepAcrossScenes> {
 public:
  void Start() override;
};
