#pragma once
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

class Easing {
 public:
  // t is clamped to 0..1; Evaluate(e, 1) == 1 exactly for every ease.
  static float Evaluate(Ease ease, float t);
  static std::string_view Name(Ease ease);
};

}  // namespace engine
