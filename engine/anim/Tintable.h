#pragma once
// Whatever an object draws with (sprites, images, labels): animator colour and alpha tracks
// set its tint.
#include "engine/system/Math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual void SetTint(Color color) = 0;
  virtual Color Tint() const = 0;
};

}  // namespace engine
