#pragma once
// How a release is judged from its angle, and the texts it earns. Text ids, not texts: the
// caller looks them up in the player's language.
#include <string>
#include <string_view>

class ReleaseRating {
 public:
  static constexpr float kGoodAngle = 45.0f;
  static constexpr float kNotBadAngle = 90.0f;

  static bool IsPerfectAngle(float angle, float perfectAngle) { return angle < perfectAngle; }
  // "good" up to 45 degrees, "not_bad" below 90, else no text (empty).
  static std::string_view PraiseTextId(float angle);
  // The word, " x" and the streak from the second in a row on, then " !!!".
  static std::string PerfectText(std::string_view word, int streak);
};
