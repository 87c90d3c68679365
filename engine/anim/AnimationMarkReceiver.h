#pragma once
// A component that hears the marks of its object's animations ("aniBegin", "aniEnd", ...).
// Each pass of a clip over a mark calls every receiver on the object once.
#include <string_view>

namespace engine {

class AnimationMarkReceiver {
 public:
  virtual ~AnimationMarkReceiver() = default;
  virtual void OnAnimationMark(std::string_view mark) = 0;
};

}  // namespace engine
