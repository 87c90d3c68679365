#pragma once
// The boot screen's bar: a rounded track that fills from the left.
#include "engine/render/Renderable.h"
#include "engine/scene/Cloneable.h"

class BootProgressBar : public engine::Cloneable<BootProgressBar, engine::Renderable> {
 public:
  float fill = 0.0f;  // 0 to 1
  void Render(engine::Draw& draw) override;
};
