#pragma once
// The bot's hand on the interface: between levels it walks the panels as a player does. It
// looks for the controls a player would use, in the order a player would prefer them (close
// a lesson, press play; after a win claim the plain coins, spin while the spin is free, go
// on, refuse a priced skin; after a failure replay), and taps the first one it sees after a
// human reaction. It never takes a video offer or the pause button. It taps through the
// same event system a finger uses (engine::ui::EventSystem::TapAt), only where the control
// is on top.
#include <cstdint>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/system/Math.h"
#include "engine/system/Random.h"

class PanelWalker {
 public:
  explicit PanelWalker(std::uint32_t seed);

  // One frame: true while a control of a panel is in sight (the game under it waits), so the
  // play hand keeps still. A due tap lands in this frame.
  bool Step(long long frame);
  int clicks() const { return clicks_; }

  // The controls the walker uses, most wanted first ("Canvas/SelectPropsDialog/PlayButton").
  static const std::string_view* Paths(int& count);
  // Where the control at `path` can be tapped now (its centre, with it on top there), if it can.
  static bool TapPoint(std::string_view path, engine::Vec2& point);
  // Whether a play tap at `point` would meet the interface instead of the swing: a panel or
  // dialog is open (even before its own controls show, as the fail panel's replay waits two
  // seconds beside an offer to skip for a video), or a control lies under the point.
  static bool InTheWay(engine::Vec2 point);

 private:
  static bool TapPointOf(engine::GameObject* object, engine::Vec2& point);
  long long ReactionFrames();

  engine::Random random_;
  int seen_ = -1;             // the control in sight, by its place in Paths
  long long dueFrame_ = -1;   // when the tap at it lands
  long long quietUntil_ = 0;  // after a tap, the panel's answer is waited for
  int clicks_ = 0;
};
