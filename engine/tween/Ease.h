#pragma once
// Easing curves for tweens. Every ease maps 0 to 0 and 1 to exactly 1.
namespace engine {

enum class Ease {
  Linear,
  OutExpo,  // the default of every tween
  InExpo,
  InOutExpo,
  OutElastic,
  OutBack,
  InBack,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutBounce,
};

}  // namespace engine
