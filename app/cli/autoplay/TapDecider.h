#pragma once
// The bot's judgement for one frame: tap now or not. Its tap lands somewhere within its
// reaction spread (150 to 300 ms and a frame or two), so it judges a moment by the share of
// those landing times that work, and takes a moment only when that share is high and no
// better one comes soon. Free: throw when the node a throw would go for stays in reach and
// above over the spread (or when only a throw can save a falling ball). Hooked: follow the
// swing round and release where the flight after it leaves time for such a throw at a
// higher node, preferring releases near the rising side, where a perfect release lies; a
// flight into a boost lane or orb goes on as the straight shot up it becomes, and of equally
// sure releases one whose flight collects a key comes first. With
// no higher node in view it lets go straight up once the swing has gathered speed.
#include "app/cli/autoplay/BotSkill.h"
#include "app/cli/autoplay/BotView.h"
#include "app/cli/autoplay/FlightPredictor.h"

class TapDecider {
 public:
  enum class Choice { Wait, Throw, Rescue, Release };

  // The frames after a decision within which its tap takes effect, first and last.
  struct Landing {
    int first = 1;
    int last = 1;
  };

  static Choice Decide(const BotView& view, const BotSkill& skill);
  static bool IsTap(Choice choice) { return choice != Choice::Wait; }
  static Landing LandingOf(const BotSkill& skill);

  // The node a throw from `at` would hook and the bot would want, or -1.
  static int ThrowTarget(const BotView& view, const BotSkill& skill, FlightPredictor::State at);
  // The share of landing times of the best throw the flight after letting go in state
  // `release` allows at a node higher than the one the ball hangs on (0: none).
  // `touchesKey`, when given, learns whether that flight collects a key on its way.
  static float ReleaseChance(const BotView& view, const BotSkill& skill, FlightPredictor::State release,
                             bool* touchesKey = nullptr);
  // The release angle the ball would report in state `at` (0 to 180 degrees).
  static float ReleaseAngle(engine::Vec2 node, FlightPredictor::State at);

 private:
  // What a frame's many questions share: the nodes sorted for the nearest-node search and
  // the lifts measured. One a process, made again for each view judged.
  struct Sight;
  static const Sight& Look(const BotView& view);
  static Choice DecideFree(const BotView& view, const BotSkill& skill, const Sight& sight);
  static Choice DecideHooked(const BotView& view, const BotSkill& skill, const Sight& sight);
  static int TargetFor(const BotView& view, const BotSkill& skill, const Sight& sight, FlightPredictor::State at);
  static float ChanceOf(const BotView& view, const BotSkill& skill, const Sight& sight, FlightPredictor::State release,
                        bool* touchesKey);
  // How far a throw the bot tries may go.
  static float Reach(const BotView& view, const BotSkill& skill);
  static bool InReach(const BotView& view, const BotSkill& skill, engine::Vec2 from, int node);
  static bool AnyNodeHigher(const BotView& view, const BotSkill& skill);
  static bool TouchesLift(const BotView& view, const Sight& sight, engine::Vec2 at);
  static bool TouchesKey(const BotView& view, engine::Vec2 at);
  static bool IsLastReleased(const BotView& view, int node);
};
