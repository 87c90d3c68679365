/*
 * Turns a release angle into a praise text id, and a streak into the finished perfect text.
 */
#include "level/ReleaseRating.h"

std::string_view ReleaseRating::PraiseTextId(float angle) {
  if (angle <= kGoodAngle) return "good";
  if (angle < kNotBadAngle) return "not_bad";
  return {};
}

std::string ReleaseRating::PerfectText(std::string_view word, int streak) {
  std::string text(word);
  // With the word "Perfect", a streak of 1 gives "Perfect !!!" and a streak of 3 gives "Perfect x3
  // !!!".
  if (streak >= 2) text += " x" + std::to_string(streak);
  return text + " !!!";
}
