#pragma once
// `--autoplay`: a bot that plays through the same taps a player makes. Every frame it looks
// at the screen (BotEyes), judges (TapDecider) and, when it wants to tap, taps the middle of
// the screen after a human reaction delay drawn from its own seeded stream, so the game's
// random draws stay as they would be without it. It never calls the game: only
// engine::Input::Tap, and between levels taps on the interface's controls (PanelWalker).
// While a panel is open the play hand keeps still: only the panel walker acts there.
// When it leaves the run it prints one line, "autoplay-result {...}", with its record.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/cli/autoplay/BotEyes.h"
#include "app/cli/autoplay/BotSkill.h"
#include "app/cli/autoplay/BotView.h"
#include "app/cli/autoplay/PanelWalker.h"
#include "app/cli/autoplay/PlayWatch.h"
#include "app/cli/autoplay/TapDecider.h"
#include "engine/scene/FrameHooks.h"
#include "engine/system/Random.h"

class AutoPlayer {
 public:
  // What the bot has done so far.
  struct Record {
    int taps = 0;
    int hooks = 0;         // nodes caught, the first hook of each scene included
    int climbs = 0;        // hooks on a node higher than the one before
    int falls = 0;         // times the free ball went below the view
    int scenes = 0;        // balls seen (the playground starts again above its top)
    int perfects = 0;      // releases that lit the fire ray
    int wins = 0;          // win panels seen
    int clicks = 0;        // taps on panels' controls
    long long frames = 0;  // frames the bot has watched
    float bestHeight = -std::numeric_limits<float>::infinity();  // highest node hooked
    long long firstTapFrame = -1;
    long long lastTapFrame = -1;
    long long shortestTapGap = std::numeric_limits<long long>::max();  // frames
  };

  explicit AutoPlayer(std::uint32_t seed, BotSkill skill = {});
  ~AutoPlayer();
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  // Joins the frame loop's first step; Detach (or destruction) leaves it.
  void Attach();
  void Detach();
  // One frame of the bot: a due tap lands, or it looks and perhaps decides to tap.
  void Step();

  const Record& record() const { return record_; }
  // What the run showed of the levels' fairness: stuck stretches, blind releases.
  const PlayWatch::Record& watched() const { return watch_.record(); }
  // The record as one line of JSON after "autoplay-result ".
  std::string ResultLine() const;
  const BotSkill& skill() const { return skill_; }

 private:
  void LandTap(long long frame);
  void Decide(long long frame);
  void Follow();
  void WatchForWin();
  void ExpectShortLine();
  static bool GoalAbove(const BotView& view);
  long long ReactionFrames();

  BotSkill skill_;
  engine::Random random_;
  BotEyes eyes_;
  PanelWalker panels_;
  BotView view_;
  PlayWatch watch_;
  Record record_;
  std::optional<engine::FrameHooks::Id> hook_;
  long long tapDueFrame_ = -1;  // a decided tap lands at the start of this frame
  long long lookAgainFrame_ = 0;
  bool hookedAtDecision_ = false;
  std::uint64_t lastBallSerial_ = 0;
  bool wasHooked_ = false;
  bool wasOut_ = false;
  bool wasBoosting_ = false;
  bool winInSight_ = false;
  bool attached_ = false;
  bool tappedThisBall_ = false;
  bool log_ = false;  // HOOKLINE_BOT_LOG set: every decision, hook and fall on stderr
  float lastHookY_ = 0.0f;
};
