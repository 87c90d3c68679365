#include "app/cli/autoplay/NodeFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vec2;

namespace {
// Squared distances whose roots may round to the same float lie within a few units in the
// last place of each other; beyond this factor a node is certainly farther, and skipped.
constexpr float kSurelyFarther = 1.0f + 1e-5f;
// Likewise for a distance against the reach, whose square is rounded once more.
constexpr float kSurelyOutOfReach = 1.0f + 1e-4f;
}  // namespace

void NodeFinder::Reset(const std::vector<Vec2>& nodes, float viewBottom) {
  sorted_.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].y >= viewBottom) sorted_.push_back({nodes[i], static_cast<int>(i)});
  }
  std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.at.y < b.at.y; });
}

int NodeFinder::Nearest(Vec2 from) const { return NearestWithin(from, std::numeric_limits<float>::infinity()); }

int NodeFinder::NearestWithin(Vec2 from, float reach) const {
  if (!std::isfinite(from.x) || !std::isfinite(from.y)) {
    // Every distance is then infinite or not a number, and the first node wins.
    const auto first = std::min_element(sorted_.begin(), sorted_.end(),
                                        [](const Entry& a, const Entry& b) { return a.index < b.index; });
    return first == sorted_.end() ? -1 : first->index;
  }
  int best = -1;
  float bestDistance = 0.0f;
  // Squared distances above this are farther than the best, or out of reach.
  float bound = std::isfinite(reach) ? reach * reach * kSurelyOutOfReach : std::numeric_limits<float>::infinity();
  const auto consider = [&](const Entry& e) {
    const Vec2 d = e.at - from;
    const float squared = d.x * d.x + d.y * d.y;
    if (squared > bound) return;
    const float distance = d.Length();  // as NearestNode measures it
    if (best < 0 || distance < bestDistance || (distance == bestDistance && e.index < best)) {
      best = e.index;
      bestDistance = distance;
      bound = squared * kSurelyFarther;
    }
  };
  const auto farAbove = [&](const Entry& e) {
    const float dy = e.at.y - from.y;
    return dy * dy > bound;
  };
  const auto split =
      std::lower_bound(sorted_.begin(), sorted_.end(), from.y, [](const Entry& e, float y) { return e.at.y < y; });
  for (auto it = split; it != sorted_.end() && !farAbove(*it); ++it) consider(*it);
  for (auto it = split; it != sorted_.begin();) {
    --it;
    if (farAbove(*it)) break;
    consider(*it);
  }
  return best;
}
