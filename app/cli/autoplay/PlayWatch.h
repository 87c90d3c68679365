#pragma once
// Watches a bot's run for what makes a level unfair to any player, however good: the ball
// stuck (hanging on a node or lying on something, never flying, for more than ten seconds
// without getting any higher: pinned under a block, or with nowhere to go) and blind
// releases (a let-go with nothing in view above the ball to fly to: no other node, no boost
// lane or orb, no boss and no finish). The level report fails a level on either.
#include "app/cli/autoplay/BotView.h"

class PlayWatch {
 public:
  // Height the ball must gain to count as progress (world units), and how long it may go
  // without (seconds of game time: slow motion and frozen helps stretch it, panels reset it).
  static constexpr float kProgress = 0.5f;
  static constexpr float kStuckSeconds = 10.0f;
  // A free ball slower than this (units a second) lies on something; a faster one flies, and
  // a flight ends the stretch: whoever flies is trying something.
  static constexpr float kRestingSpeed = 0.5f;

  struct Record {
    int stuck = 0;              // stretches longer than kStuckSeconds without progress
    float longestStuck = 0.0f;  // the longest stretch without progress, seconds
    int blind = 0;              // releases with nothing in view above the ball
  };

  // One frame of play (no panel open); `now` is the game's clock.
  void See(const BotView& view, float now);
  // The play stopped (a panel, a new ball): the next frame starts a new stretch.
  void Pause() { watching_ = false; }
  // A release tap lands now, with `view` as the eye saw it.
  void Release(const BotView& view, bool targetAbove);

  // Whether something in `view` lies above the ball to fly to, besides the node it hangs on.
  static bool AnythingAbove(const BotView& view);
  // Whether a node at `node` is one to fly up to: above the ball, not the one it hangs on.
  static bool HookAbove(const BotView& view, engine::Vec2 node);

  const Record& record() const { return record_; }

 private:
  Record record_;
  bool watching_ = false;
  bool counted_ = false;  // this stretch already counted as stuck
  float bestY_ = 0.0f;
  float since_ = 0.0f;
};
