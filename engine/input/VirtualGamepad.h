#pragma once
// A gamepad made in software through SDL's virtual joysticks: scripts and tests plug it in,
// press its buttons and push its stick, and the game sees a real game controller (its
// connection, buttons and axes come through SDL like a plugged-in pad's). One at a time.
#include <SDL.h>

#include <string>

namespace engine {

class VirtualGamepad {
 public:
  // Plugs it in (starts the game controller layer if needed). False, with the reason, when
  // SDL cannot make it.
  static bool Attach(std::string& error);
  static void Detach();
  static bool Attached();

  // The new state; SDL turns the change into controller events at its next update.
  static bool SetButton(SDL_GameControllerButton button, bool down);
  static bool SetAxis(SDL_GameControllerAxis axis, Sint16 value);
};

}  // namespace engine
