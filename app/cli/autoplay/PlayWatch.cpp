#include "app/cli/autoplay/PlayWatch.h"

#include <algorithm>
#include <cmath>

namespace {

// A node this little above the ball is one it hangs beside, not one it could fly up to.
constexpr float kAbove = 0.1f;
constexpr float kSameNode = 0.05f;

}  // namespace

void PlayWatch::See(const BotView& view, float now) {
  // A ball that flies, or has fallen below the view, starts a new stretch.
  const bool flying = !view.hooked && view.velocity.Length() >= kRestingSpeed;
  const bool out = !view.hooked && view.ball.y < view.view.min.y;
  if (!watching_ || flying || out || view.ball.y > bestY_ + kProgress) {
    watching_ = !out && !flying;
    counted_ = false;
    bestY_ = view.ball.y;
    since_ = now;
    return;
  }
  const float stretch = now - since_;
  record_.longestStuck = std::max(record_.longestStuck, stretch);
  if (stretch > kStuckSeconds && !counted_) {
    counted_ = true;
    ++record_.stuck;
  }
}

void PlayWatch::Release(const BotView& view, bool targetAbove) {
  if (!targetAbove && !AnythingAbove(view)) ++record_.blind;
}

bool PlayWatch::HookAbove(const BotView& view, engine::Vec2 node) {
  const bool hangingOn = view.hooked && (node - view.hookedNode).Length() < kSameNode;
  return !hangingOn && node.y > view.ball.y + kAbove;
}

bool PlayWatch::AnythingAbove(const BotView& view) {
  if (std::any_of(view.nodes.begin(), view.nodes.end(), [&](engine::Vec2 node) { return HookAbove(view, node); })) {
    return true;
  }
  const float above = view.ball.y + kAbove;
  return std::any_of(view.lifts.begin(), view.lifts.end(), [&](const BotLift& lift) {
    const float top = lift.radius > 0.0f ? lift.radius : std::abs(lift.halfX.y) + std::abs(lift.halfY.y);
    return lift.centre.y + top > above;
  });
}
