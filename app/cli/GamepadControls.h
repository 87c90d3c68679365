#pragma once
// What a gamepad does in the game. The south button (A, cross) taps, as a finger in the
// middle of the screen would, or presses the highlighted button of a panel; Start pauses a
// level and resumes from the pause dialog; the east button (B, circle) goes back like Esc
// (BackKey); the D-pad or the left stick moves the highlight between the buttons of the
// panel on top, in its focus order. A panel's buttons count only where a finger could press
// them now (PanelWalker::TapPoint: shown, interactable, on top).
//
// The highlight shows once a direction is pressed, or the south button has pressed a
// button, and goes when the mouse or a finger is used or its panel closes.
#include <span>
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/ui/UIRect.h"

class GamepadControls {
 public:
  // The buttons of one panel or dialog in the order the highlight walks them; the first
  // that can be pressed is highlighted first (the free choice, never a video offer).
  using FocusOrder = std::span<const std::string_view>;
  // Topmost first: the first order with a button that can be pressed is the one in use.
  static std::span<const FocusOrder> Orders();

  // This frame's presses, in order.
  void Apply(std::span<const engine::GamepadButton> presses);
  // Per frame: the highlight follows its panel, and goes with it.
  void Refresh();
  // The mouse or a finger was used: the highlight goes.
  void Hide() { shown_ = false; }

  // The highlighted button's path; empty while no highlight shows.
  std::string_view Focused() const;
  // Where the highlight is on the screen (pixels); false while none shows.
  bool FocusRect(engine::ui::UIRect& rect) const;

 private:
  void Move(int step);
  void PressSouth();
  // The order in use now and whether the highlighted button is still in it.
  const FocusOrder* CurrentOrder() const;
  bool Pressable(std::size_t index) const;
  void FocusFirst(const FocusOrder* order);

  const FocusOrder* order_ = nullptr;
  std::size_t index_ = 0;
  bool shown_ = false;
};
