/*
 * Turns an action word into input on the virtual gamepad. Run looks the word up in a table, notes
 * what it is about to press and presses it; Release undoes what was noted, so it has to run
 * between two presses for each to count as its own.
 */
#include "app/cli/PadScript.h"

#include <SDL.h>

#include <string>

#include "engine/input/VirtualGamepad.h"
#include "engine/system/Log.h"

namespace {

struct PadAction {
  std::string_view name;
  int button;  // SDL_GameControllerButton, or -1 for a stick direction
  int axis;    // SDL_GameControllerAxis of a stick direction
  // How far the stick is pushed; SDL counts up and left as negative. Button rows leave it 0.
  Sint16 value;
};

constexpr PadAction kActions[] = {
    {"south", SDL_CONTROLLER_BUTTON_A, 0, 0},
    {"east", SDL_CONTROLLER_BUTTON_B, 0, 0},
    {"start", SDL_CONTROLLER_BUTTON_START, 0, 0},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0},
    {"stick-up", -1, SDL_CONTROLLER_AXIS_LEFTY, -32767},
    {"stick-down", -1, SDL_CONTROLLER_AXIS_LEFTY, 32767},
    {"stick-left", -1, SDL_CONTROLLER_AXIS_LEFTX, -32767},
    {"stick-right", -1, SDL_CONTROLLER_AXIS_LEFTX, 32767},
};

}  // namespace

// Unplugs the pad even when the script never said detach.
PadScript::~PadScript() { engine::VirtualGamepad::Detach(); }

bool PadScript::Run(std::string_view action) {
  if (action == "attach") {
    std::string error;
    if (!engine::VirtualGamepad::Attach(error)) engine::log::Warn(error);
    return engine::VirtualGamepad::Attached();
  }
  if (action == "detach") {
    engine::VirtualGamepad::Detach();
    return true;
  }
  for (const PadAction& pad : kActions) {
    if (pad.name != action) continue;
    // SDL's button A is number 0, so -1 marks the stick rows and 0 must count as a button.
    if (pad.button >= 0) {
      // One button and one axis are remembered; a second button before Release would replace the
      // first, which would then stay down.
      buttonDown_ = pad.button;
      return engine::VirtualGamepad::SetButton(static_cast<SDL_GameControllerButton>(pad.button), true);
    }
    axisOut_ = pad.axis;
    return engine::VirtualGamepad::SetAxis(static_cast<SDL_GameControllerAxis>(pad.axis), pad.value);
  }
  return false;
}

void PadScript::Release() {
  if (buttonDown_) engine::VirtualGamepad::SetButton(static_cast<SDL_GameControllerButton>(*buttonDown_), false);
  if (axisOut_) engine::VirtualGamepad::SetAxis(static_cast<SDL_GameControllerAxis>(*axisOut_), 0);
  // Forgotten once let go, so the next frame's Release does nothing.
  buttonDown_.reset();
  axisOut_.reset();
}
