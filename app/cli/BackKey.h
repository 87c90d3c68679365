#pragma once
// What Esc means on the desktop, the phone's back button: close the topmost open dialog of
// the menu, resume from the pause dialog, close a lesson, or pause a level that is being
// played, also while a help has frozen it (the resume then goes back into the same help).
// It presses the same on-screen control a finger would (EventSystem::ClickAt), so every
// rule behind the control still applies. The window losing focus pauses a level the same
// way. Space, the desktop's tap, closes a lesson with its OK.
#include <span>
#include <string_view>

class BackKey {
 public:
  struct Target {
    std::string_view shown;   // the object that must be active
    std::string_view button;  // what is pressed then
  };

  // In order: the first target whose object is shown is pressed. False when none is.
  static bool Press();
  // Presses the OK of the lesson shown; false when none is (space is then a tap).
  static bool CloseLesson();
  // Presses the pause button of a level that is being played; false when there is none
  // (menu, pause dialog already open, a panel between levels).
  static bool Pause();

  static std::span<const Target> Targets();
};
