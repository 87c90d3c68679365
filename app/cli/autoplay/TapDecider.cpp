#include "app/cli/autoplay/TapDecider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/cli/autoplay/NodeFinder.h"
#include "gameplay/Angles.h"

using engine::Vec2;
using State = FlightPredictor::State;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Flights are followed in steps of two frames.
constexpr int kFlightStepFrames = 2;
constexpr float kFlightStep = kFrame * kFlightStepFrames;
constexpr int kMaxFlightSteps = 120;
// After a tap the hand waits this many frames before it judges again (AutoPlayer).
constexpr int kSettleFrames = 3;
// One look at a swing covers at most this many frames (about two seconds).
constexpr int kMaxAhead = 120;
// A free ball is watched this far ahead for a better moment to throw.
constexpr int kFreeAhead = 30;
constexpr int kMaxLanding = 60;
constexpr float kTwoPi = 6.2831853f;

// Shares of landing windows over a row of per-moment chances, through prefix sums. The
// chances may come one by one, as far as the windows asked about need them.
template <std::size_t N>
class WindowShares {
 public:
  // Only the sums the moments added reach are ever read: the rest stays unset.
  WindowShares(int count, TapDecider::Landing landing) : count_(count), landing_(landing) { sums_[0] = 0.0f; }
  WindowShares(const std::array<float, N>& chance, int count, TapDecider::Landing landing)
      : WindowShares(count, landing) {
    for (int i = 0; i < count; ++i) Add(chance[Index(i)]);
  }
  // The next moment's chance.
  void Add(float chance) {
    sums_[Index(added_ + 1)] = sums_[Index(added_)] + chance;
    ++added_;
  }
  // The last moment whose chance At(k) reads.
  int LastRead(int k) const { return std::min(k + landing_.last, count_ - 1); }
  // The mean chance of a tap decided `k` frames from now.
  float At(int k) const {
    const int from = std::min(k + landing_.first, count_ - 1);
    const int to = std::min(k + landing_.last, count_ - 1);
    return (sums_[Index(to + 1)] - sums_[Index(from)]) / static_cast<float>(to - from + 1);
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  std::array<float, N + 1> sums_;
  int count_;
  int added_ = 0;
  TapDecider::Landing landing_;
};

}  // namespace

struct TapDecider::Sight {
  Sight() { liftLengths.reserve(16); }
  NodeFinder nodes;
  std::vector<BotLift::Lengths> liftLengths;  // of view.lifts, in their order
  // A box round every point at which a ball can touch a lift: outside it none is touched.
  Vec2 liftsLow{};
  Vec2 liftsHigh{};
};

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// How far from its centre a ball of `margin` radius can touch the lift (infinite for a box
// with slanted axes, which has no such bound), with room for rounding.
float TouchReach(const BotLift& lift, const BotLift::Lengths& lengths, float margin) {
  if (lift.radius > 0.0f) return (lift.radius + margin) * 1.001f;
  if (!lengths.square) return kInfinity;
  const float ax = lengths.x + margin;
  const float ay = lengths.y + margin;
  return std::sqrt((ax * ax + ay * ay) * 1.01f) * 1.001f;
}

}  // namespace

const TapDecider::Sight& TapDecider::Look(const BotView& view) {
  static Sight sight;
  sight.nodes.Reset(view.nodes, view.view.min.y);
  sight.liftLengths.clear();
  sight.liftsLow = {kInfinity, kInfinity};
  sight.liftsHigh = {-kInfinity, -kInfinity};
  for (const BotLift& lift : view.lifts) {
    const BotLift::Lengths lengths = lift.Measure();
    sight.liftLengths.push_back(lengths);
    const float reach = TouchReach(lift, lengths, view.ballRadius);
    sight.liftsLow = {std::min(sight.liftsLow.x, lift.centre.x - reach),
                      std::min(sight.liftsLow.y, lift.centre.y - reach)};
    sight.liftsHigh = {std::max(sight.liftsHigh.x, lift.centre.x + reach),
                       std::max(sight.liftsHigh.y, lift.centre.y + reach)};
  }
  return sight;
}

TapDecider::Landing TapDecider::LandingOf(const BotSkill& skill) {
  // A tap landing n frames after the decision acts after n + 1 more physics steps.
  const float low = std::max(0.0f, skill.minReactionSeconds);
  const float high = std::max(low, skill.maxReactionSeconds);
  Landing landing;
  landing.first = std::max(1, static_cast<int>(std::ceil(low / kFrame - 1e-4f))) + 1;
  landing.last = static_cast<int>(std::ceil(high / kFrame - 1e-4f)) + std::max(0, skill.jitterFrames) + 1;
  landing.first = std::clamp(landing.first, 1, kMaxLanding);
  landing.last = std::clamp(landing.last, landing.first, kMaxLanding);
  return landing;
}

TapDecider::Choice TapDecider::Decide(const BotView& view, const BotSkill& skill) {
  if (view.lineBusy) return Choice::Wait;
  const Sight& sight = Look(view);
  return view.hooked ? DecideHooked(view, skill, sight) : DecideFree(view, skill, sight);
}

float TapDecider::Reach(const BotView& view, const BotSkill& skill) { return view.reach * (1.0f - skill.aimTolerance); }

bool TapDecider::InReach(const BotView& view, const BotSkill& skill, Vec2 from, int node) {
  return Vec2::Distance(view.nodes[static_cast<std::size_t>(node)], from) <= Reach(view, skill);
}

bool TapDecider::IsLastReleased(const BotView& view, int node) {
  return view.hasLastReleased &&
         Vec2::Distance(view.nodes[static_cast<std::size_t>(node)], view.lastReleasedNode) < 0.01f;
}

int TapDecider::ThrowTarget(const BotView& view, const BotSkill& skill, State at) {
  return TargetFor(view, skill, Look(view), at);
}

int TapDecider::TargetFor(const BotView& view, const BotSkill& skill, const Sight& sight, State at) {
  const int node = sight.nodes.NearestWithin(at.position, Reach(view, skill));
  if (node < 0 || !InReach(view, skill, at.position, node)) return -1;
  if (view.nodes[static_cast<std::size_t>(node)].y < at.position.y - skill.belowAllowance) return -1;
  // Back onto the node just left only when the flight has failed and the ball drops again.
  if (IsLastReleased(view, node) && at.velocity.y >= 0.0f) return -1;
  return node;
}

TapDecider::Choice TapDecider::DecideFree(const BotView& view, const BotSkill& skill, const Sight& sight) {
  const Landing landing = LandingOf(skill);
  constexpr std::size_t kSize = kFreeAhead + kMaxLanding + 1;
  std::array<float, kSize> wanted{};
  std::array<float, kSize> rescue{};
  const int count = kFreeAhead + landing.last + 1;
  // A boosted ball rises straight on at its speed (it stops when the line is thrown).
  const Vec2 gravity = view.boosting ? Vec2{0.0f, 0.0f} : view.gravity;
  for (int i = 0; i < count; ++i) {
    const State at = FlightPredictor::Ballistic({view.ball, view.velocity}, gravity, static_cast<float>(i) * kFrame);
    const auto slot = static_cast<std::size_t>(i);
    wanted[slot] = TargetFor(view, skill, sight, at) >= 0 ? 1.0f : 0.0f;
    const int node = sight.nodes.NearestWithin(at.position, Reach(view, skill));
    const bool inView = at.position.y >= view.view.min.y;
    rescue[slot] = inView && node >= 0 && InReach(view, skill, at.position, node) ? 1.0f : 0.0f;
  }
  const WindowShares<kSize> shares(wanted, count, landing);
  const float now = shares.At(0);
  float best = now;
  for (int k = 1; k <= kFreeAhead; ++k) best = std::max(best, shares.At(k));
  if (now >= skill.sureShare || (now >= skill.hopefulShare && now >= best - 0.01f)) return Choice::Throw;

  // Falling towards the bottom with nothing better coming: catch whatever is in reach.
  const State soon =
      FlightPredictor::Ballistic({view.ball, view.velocity}, gravity, static_cast<float>(landing.first) * kFrame);
  const bool nearBottom = soon.position.y < view.view.min.y + skill.rescueMargin;
  if (soon.velocity.y >= 0.0f || !nearBottom || best >= skill.hopefulShare) return Choice::Wait;
  const WindowShares<kSize> saves(rescue, count, landing);
  const float saveNow = saves.At(0);
  float saveBest = saveNow;
  for (int k = 1; k <= kFreeAhead; ++k) saveBest = std::max(saveBest, saves.At(k));
  return saveNow > 0.0f && saveNow >= saveBest - 0.01f ? Choice::Rescue : Choice::Wait;
}

float TapDecider::ReleaseChance(const BotView& view, const BotSkill& skill, State release, bool* touchesKey) {
  return ChanceOf(view, skill, Look(view), release, touchesKey);
}

float TapDecider::ChanceOf(const BotView& view, const BotSkill& skill, const Sight& sight, State release,
                           bool* touchesKey) {
  if (touchesKey != nullptr) *touchesKey = false;
  const Landing landing = LandingOf(skill);
  std::array<float, kMaxFlightSteps + 1> good;  // set for every step followed
  const int steps = std::clamp(static_cast<int>(skill.flightSeconds / kFlightStep), 1, kMaxFlightSteps);
  const bool perfect = view.perfectAngle > 0.0f && ReleaseAngle(view.hookedNode, release) < view.perfectAngle;
  // A lane or orb the flight runs into catches it (not during a perfect rise) and fires it up.
  bool lifted = false;
  float liftedAt = 0.0f;
  State entry{};
  // A throw decided s steps into the flight (once the hand has settled after the release).
  const Landing inSteps{landing.first / kFlightStepFrames, (landing.last + kFlightStepFrames - 1) / kFlightStepFrames};
  const int firstDecision = (kSettleFrames + kFlightStepFrames - 1) / kFlightStepFrames;
  // The steps a throw can land in; and what a step must have for its nearest node to be one
  // to go for: a node higher than the hooked one within reach, and not too far below.
  const int firstLanding = firstDecision + inSteps.first;
  const float climbTo = view.hookedNode.y + skill.minClimb;
  const float reach = Reach(view, skill);
  const auto hopeless = [&](Vec2 at) {
    return at.y + reach * 1.001f + 1e-3f < climbTo || at.y - skill.belowAllowance > sight.nodes.highest();
  };
  int count = 0;
  for (; count <= steps; ++count) {
    const float t = static_cast<float>(count) * kFlightStep;
    State at = perfect ? FlightPredictor::Boosted(release, view.gravity, t)
                       : FlightPredictor::Ballistic(release, view.gravity, t);
    const bool rising = perfect && t < FlightPredictor::kBoostSeconds;
    if (!lifted && !rising && TouchesLift(view, sight, at.position)) {
      lifted = true;
      liftedAt = t;
      entry = at;
    }
    if (lifted) at = FlightPredictor::Lifted(entry, view.gravity, t - liftedAt);
    if (at.position.y < view.view.min.y) break;
    if (touchesKey != nullptr && TouchesKey(view, at.position)) *touchesKey = true;
    const bool held = lifted && t - liftedAt < FlightPredictor::kLiftHoldSeconds;
    if (held || count < firstLanding || hopeless(at.position)) {
      good[static_cast<std::size_t>(count)] = 0.0f;
      continue;
    }
    const int node = sight.nodes.NearestWithin(at.position, reach);
    bool ok = node >= 0;
    if (ok) {
      const Vec2 target = view.nodes[static_cast<std::size_t>(node)];
      ok = target.y >= climbTo && InReach(view, skill, at.position, node) &&
           target.y >= at.position.y - skill.belowAllowance;
    }
    good[static_cast<std::size_t>(count)] = ok ? 1.0f : 0.0f;
  }
  if (count == 0) return 0.0f;
  const WindowShares<kMaxFlightSteps + 1> shares(good, count, inSteps);
  float best = 0.0f;
  for (int s = firstDecision; s + inSteps.first < count; ++s) best = std::max(best, shares.At(s));
  return best;
}

bool TapDecider::TouchesLift(const BotView& view, const Sight& sight, Vec2 at) {
  if (at.x < sight.liftsLow.x || at.y < sight.liftsLow.y || at.x > sight.liftsHigh.x || at.y > sight.liftsHigh.y) {
    return false;
  }
  for (std::size_t i = 0; i < view.lifts.size(); ++i) {
    if (view.lifts[i].Touches(at, view.ballRadius, sight.liftLengths[i])) return true;
  }
  return false;
}

bool TapDecider::TouchesKey(const BotView& view, Vec2 at) {
  const float reach = view.keyRadius + view.ballRadius;
  return std::any_of(view.keys.begin(), view.keys.end(), [&](Vec2 key) {
    // The squared distance rules out most keys without a root (with room for rounding).
    return (key - at).SqrLength() <= reach * reach * 1.0001f && Vec2::Distance(key, at) <= reach;
  });
}

bool TapDecider::AnyNodeHigher(const BotView& view, const BotSkill& skill) {
  return std::any_of(view.nodes.begin(), view.nodes.end(),
                     [&](Vec2 node) { return node.y >= view.hookedNode.y + skill.minClimb; });
}

float TapDecider::ReleaseAngle(Vec2 node, State at) {
  const int flag = FlightPredictor::AngularSpeed(node, at) < 0.0f ? -1 : 1;
  return Angles::Unsigned(at.position - node, Angles::RisingSide(flag));
}

TapDecider::Choice TapDecider::DecideHooked(const BotView& view, const BotSkill& skill, const Sight& sight) {
  const State now{view.ball, view.velocity};
  const float omega = std::abs(FlightPredictor::AngularSpeed(view.hookedNode, now));
  const bool givingUp = view.hookedSeconds >= skill.giveUpSeconds;
  if (omega < 0.05f) return givingUp ? Choice::Release : Choice::Wait;
  // Just hooked, the push is still building the swing's speed; the look-ahead keeps the speed
  // of the moment, so a player first watches the swing settle.
  const bool settling = view.hookedSeconds < skill.settleSeconds ||
                        (view.swingSpeedChange > skill.settledChange && view.hookedSeconds < skill.patienceSeconds);
  if (settling) return Choice::Wait;
  const Landing landing = LandingOf(skill);
  const int middle = (landing.first + landing.last) / 2;
  const float patience = view.hookedNodeUnstable ? skill.unstablePatienceSeconds : skill.patienceSeconds;
  const auto angleAt = [&](int k) {
    return ReleaseAngle(view.hookedNode,
                        FlightPredictor::Swing(view.hookedNode, now, static_cast<float>(k + middle) * kFrame));
  };
  const int revolution = static_cast<int>(kTwoPi / omega / kFrame) + 1;
  const int ahead = std::min(revolution, kMaxAhead);
  // Given up: the moment of this turn nearest the rising side, when it is now (the last
  // frames of the turn are the next turn's start, a frame's step off).
  const auto nearestRisingNow = [&] {
    const float nowAngle = angleAt(0);
    for (int k = 1; k < ahead - 1; ++k) {
      if (angleAt(k) < nowAngle) return false;
    }
    return true;
  };
  if (givingUp && nearestRisingNow()) return Choice::Release;
  // Nothing higher to go for: the way on is straight up, with the speed the turns have built.
  if (!AnyNodeHigher(view, skill)) {
    return view.hookedSeconds >= patience && angleAt(0) <= skill.perfectAim ? Choice::Release : Choice::Wait;
  }
  constexpr std::size_t kSize = kMaxAhead + kMaxLanding + 1;
  const int count = ahead + landing.last + 1;
  // Releases are judged in order, only as far as the question asked needs them.
  WindowShares<kSize> shares(count, landing);
  WindowShares<kSize> keyShares(count, landing);
  int judged = 0;
  bool withKeys = true;  // whether keys on the way still matter
  const auto shareAt = [&](int k) {
    for (const int last = shares.LastRead(k); judged <= last; ++judged) {
      State release = FlightPredictor::Swing(view.hookedNode, now, static_cast<float>(judged) * kFrame);
      // In a snipe's slow motion only the window is foreseen (the swing speeds up past it),
      // and a release there flies at the full speed.
      const bool foreseen = !view.hookedNodeSlowed || ReleaseAngle(view.hookedNode, release) < view.slowWindow;
      if (view.hookedNodeSlowed) release.velocity = release.velocity * view.slowFactor;
      bool key = false;
      shares.Add(foreseen ? ChanceOf(view, skill, sight, release, withKeys ? &key : nullptr) : 0.0f);
      keyShares.Add(key ? 1.0f : 0.0f);
    }
    return shares.At(k);
  };
  const auto collects = [&](int k) { return keyShares.At(k) >= skill.hopefulShare; };
  const float nowShare = shareAt(0);
  if (nowShare >= skill.sureShare && view.keys.empty()) {
    // Now is sure. Near enough the rising side, it is taken; otherwise it waits for a sure
    // moment of the coming turn clearly nearer the rising side, if there is one.
    const float angleNow = angleAt(0);
    if (angleNow <= skill.perfectAim) return Choice::Release;
    for (int k = 1; k <= ahead; ++k) {
      if (angleAt(k) < angleNow - 0.5f && shareAt(k) >= skill.sureShare) return Choice::Wait;
    }
    return Choice::Release;
  }
  if (nowShare >= skill.sureShare) {
    // The sure moment of the coming turn nearest the rising side, one that collects a key first.
    int bestSure = 0;
    float bestAngle = angleAt(0);
    for (int k = 1; k <= ahead; ++k) {
      if (shareAt(k) < skill.sureShare) continue;
      const float angle = angleAt(k);
      if (collects(k) > collects(bestSure) || (collects(k) == collects(bestSure) && angle < bestAngle - 0.5f)) {
        bestSure = k;
        bestAngle = angle;
      }
    }
    const bool keyLater = bestSure > 0 && collects(bestSure) && !collects(0);
    return bestSure == 0 || (angleAt(0) <= skill.perfectAim && !keyLater) ? Choice::Release : Choice::Wait;
  }
  // Not now: a sure moment later is waited for, and only after a while does less do.
  const float stuckAfter = view.hookedNodeUnstable ? skill.unstableStuckSeconds : skill.stuckSeconds;
  if (view.hookedSeconds < std::min(patience, stuckAfter)) return Choice::Wait;
  withKeys = false;
  float best = nowShare;
  for (int k = 0; k <= ahead; ++k) {
    const float share = shareAt(k);
    if (share >= skill.sureShare) return Choice::Wait;
    best = std::max(best, share);
  }
  // No sure moment this turn: after a while the best hopeful one will do.
  const bool bestNow = nowShare > 0.0f && nowShare >= best - 0.01f;
  if (bestNow && nowShare >= skill.hopefulShare && view.hookedSeconds >= patience) return Choice::Release;
  // A shaky hook starts to shake before it drops: then the best moment there is will do.
  if (bestNow && view.hookedSeconds >= stuckAfter) return Choice::Release;
  const bool stuck = best <= 0.0f && view.hookedSeconds >= stuckAfter;
  return stuck && angleAt(0) <= skill.perfectAim ? Choice::Release : Choice::Wait;
}
