/*
 * Turns linear progress into eased progress with one closed formula for each curve. Evaluate
 * clamps its input and answers both ends itself, so the formulas only see values strictly between
 * 0 and 1. Results in between may leave 0..1 for the back and elastic curves, so callers must not
 * treat them as bounded.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Four arcs of one parabola, each shifted to its own lowest point. They meet at height 1: at t =
// 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 7.5625 * (0.5/2.75)^2 + 0.75 =
// 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The closed forms below miss 0 and 1 by rounding (or by design: 2^-10 for expo).
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::InOutExpo:
      // The halves join at t = 0.5, where both give 2^0 / 2 = 0.5.
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::OutElastic:
      // The sine is 0 at t = 0.075, where the curve first reaches 1; from there it swings around 1
      // with a period of 0.3 while the power term shrinks the swing.
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::OutBack: {
      // u runs from -1 to 0, and the curve peaks near 1.1 at about t = 0.58 before settling back.
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InBack:
      // Dips to about -0.1 near t = 0.42 before rising.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  // Reached only by a value that is no listed enumerator, which then moves linearly.
  return t;
}

std::string_view Easing::Name(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InExpo:
      return "InExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InBack:
      return "InBack";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::OutBounce:
      return "OutBounce";
  }
  return "?";
}

}  // namespace engine
