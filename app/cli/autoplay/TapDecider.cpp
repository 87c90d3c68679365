#include "app/cli/autoplay/TapDecider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gameplay/Angles.h"

using engine::Vec2;
using State = FlightPredictor::State;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFlightStep = 1.0f / 30.0f;
// One look-ahead covers at most this many frames of swing (the margin frames come on top).
constexpr int kMaxAhead = 120;
constexpr int kMaxMargin = 8;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

TapDecider::Choice TapDecider::Decide(const BotView& view, const BotSkill& skill) {
  if (view.lineBusy) return Choice::Wait;
  return view.hooked ? DecideHooked(view, skill) : DecideFree(view, skill);
}

bool TapDecider::InReach(const BotView& view, const BotSkill& skill, Vec2 from, int node) {
  return Vec2::Distance(view.nodes[static_cast<std::size_t>(node)], from) <= view.reach * (1.0f - skill.aimTolerance);
}

bool TapDecider::IsLastReleased(const BotView& view, int node) {
  return view.hasLastReleased && Vec2::Distance(view.nodes[static_cast<std::size_t>(node)], view.lastReleasedNode) < 0.01f;
}

int TapDecider::ThrowTarget(const BotView& view, const BotSkill& skill, State at) {
  const int node = FlightPredictor::NearestNode(view.nodes, at.position, view.view.min.y);
  if (node < 0 || !InReach(view, skill, at.position, node)) return -1;
  if (view.nodes[static_cast<std::size_t>(node)].y < at.position.y - skill.belowAllowance) return -1;
  // Back onto the node just left only when the flight has failed and the ball drops again.
  if (IsLastReleased(view, node) && at.velocity.y >= 0.0f) return -1;
  return node;
}

TapDecider::Choice TapDecider::DecideFree(const BotView& view, const BotSkill& skill) {
  const State at = FlightPredictor::Ballistic({view.ball, view.velocity}, view.gravity, skill.anticipationSeconds);
  if (ThrowTarget(view, skill, at) >= 0) return Choice::Throw;
  const bool nearBottom = at.position.y < view.view.min.y + skill.rescueMargin;
  if (at.velocity.y < 0.0f && nearBottom) {
    const int node = FlightPredictor::NearestNode(view.nodes, at.position, view.view.min.y);
    if (node >= 0 && InReach(view, skill, at.position, node)) return Choice::Rescue;
  }
  return Choice::Wait;
}

bool TapDecider::ReleaseReaches(const BotView& view, const BotSkill& skill, State release) {
  for (float t = 0.0f; t <= skill.flightSeconds; t += kFlightStep) {
    const State at = FlightPredictor::Ballistic(release, view.gravity, t);
    if (at.position.y < view.view.min.y) return false;
    const int node = FlightPredictor::NearestNode(view.nodes, at.position, view.view.min.y);
    if (node < 0) continue;
    const Vec2 target = view.nodes[static_cast<std::size_t>(node)];
    if (target.y < view.hookedNode.y + skill.minClimb) continue;
    if (!InReach(view, skill, at.position, node)) continue;
    if (target.y >= at.position.y - skill.belowAllowance) return true;
  }
  return false;
}

bool TapDecider::AnyNodeHigher(const BotView& view, const BotSkill& skill) {
  return std::any_of(view.nodes.begin(), view.nodes.end(),
                     [&](Vec2 node) { return node.y >= view.hookedNode.y + skill.minClimb; });
}

float TapDecider::ReleaseAngle(Vec2 node, State at) {
  const int flag = FlightPredictor::AngularSpeed(node, at) < 0.0f ? -1 : 1;
  return Angles::Unsigned(at.position - node, Angles::RisingSide(flag));
}

TapDecider::Choice TapDecider::DecideHooked(const BotView& view, const BotSkill& skill) {
  const State now{view.ball, view.velocity};
  const float omega = std::abs(FlightPredictor::AngularSpeed(view.hookedNode, now));
  if (omega < 0.05f) return Choice::Wait;
  const int margin = std::clamp(skill.marginFrames, 0, kMaxMargin);
  const int revolution = static_cast<int>(kTwoPi / omega / kFrame) + 1;
  const int ahead = std::min(revolution, kMaxAhead);
  // works[i] is the release `i - margin` frames after the anticipated moment.
  std::array<bool, kMaxAhead + 2 * kMaxMargin + 1> works{};
  std::array<float, kMaxAhead + 2 * kMaxMargin + 1> angles{};
  const int count = ahead + 2 * margin + 1;
  for (int i = 0; i < count; ++i) {
    const float t = std::max(0.0f, skill.anticipationSeconds + static_cast<float>(i - margin) * kFrame);
    const State release = FlightPredictor::Swing(view.hookedNode, now, t);
    works[static_cast<std::size_t>(i)] = ReleaseReaches(view, skill, release);
    angles[static_cast<std::size_t>(i)] = ReleaseAngle(view.hookedNode, release);
  }
  const auto idx = [margin](int k) { return static_cast<std::size_t>(k + margin); };
  const float patience = view.hookedNodeUnstable ? skill.unstablePatienceSeconds : skill.patienceSeconds;
  // Nothing higher to go for: the way on is straight up, with the speed the turns have built.
  if (!AnyNodeHigher(view, skill)) {
    return view.hookedSeconds >= patience && angles[idx(0)] <= skill.perfectAim ? Choice::Release : Choice::Wait;
  }
  const bool nowWorks = works[idx(0)];
  if (!nowWorks) {
    const bool stuck = view.hookedSeconds >= skill.stuckSeconds;
    return stuck && angles[idx(0)] <= skill.perfectAim ? Choice::Release : Choice::Wait;
  }
  const auto safe = [&](int k) {
    for (int j = k - margin; j <= k + margin; ++j) {
      if (!works[idx(j)]) return false;
    }
    return true;
  };
  if (safe(0) && angles[idx(0)] <= skill.perfectAim) return Choice::Release;
  // The best safe release of the coming turn, closest to the rising side.
  int best = -1;
  for (int k = 0; k <= ahead; ++k) {
    if (safe(k) && (best < 0 || angles[idx(k)] < angles[idx(best)] - 0.5f)) best = k;
  }
  if (best == 0) return Choice::Release;
  if (best < 0 && view.hookedSeconds >= patience) return Choice::Release;
  return Choice::Wait;
}
