#pragma once
// The bot's judgement for one frame: tap now or not. It looks ahead by its own reaction time,
// because the tap lands that much later. Free: throw when the node a throw would go for is
// in reach and above (or when only a throw can save a falling ball). Hooked: follow the
// swing round and release where the flight after it brings a higher node into reach,
// preferring releases near the rising side, which is where a perfect release lies. With no
// higher node in view it lets go straight up once the swing has gathered speed.
#include "app/cli/autoplay/BotSkill.h"
#include "app/cli/autoplay/BotView.h"
#include "app/cli/autoplay/FlightPredictor.h"

class TapDecider {
 public:
  enum class Choice { Wait, Throw, Rescue, Release };

  static Choice Decide(const BotView& view, const BotSkill& skill);
  static bool IsTap(Choice choice) { return choice != Choice::Wait; }

  // The node a throw from `at` would hook and the bot would want, or -1.
  static int ThrowTarget(const BotView& view, const BotSkill& skill, FlightPredictor::State at);
  // Whether letting go in state `release` carries the ball to a node it would throw at,
  // higher than the one it hangs on.
  static bool ReleaseReaches(const BotView& view, const BotSkill& skill, FlightPredictor::State release);
  // The release angle the ball would report in state `at` (0 to 180 degrees).
  static float ReleaseAngle(engine::Vec2 node, FlightPredictor::State at);

 private:
  static Choice DecideFree(const BotView& view, const BotSkill& skill);
  static Choice DecideHooked(const BotView& view, const BotSkill& skill);
  static bool InReach(const BotView& view, const BotSkill& skill, engine::Vec2 from, int node);
  static bool AnyNodeHigher(const BotView& view, const BotSkill& skill);
  static bool IsLastReleased(const BotView& view, int node);
};
