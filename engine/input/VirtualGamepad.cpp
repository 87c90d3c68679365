/*
 * Registers one software joystick with SDL and passes button and axis values on to it. Attach adds
 * the device and opens it; the open handle, kept in function-local state, is also the mark of
 * being attached, which Detach and both setters test first. Without a successful Attach the
 * setters return false and change nothing.
 */
#include "engine/input/VirtualGamepad.h"

#include "engine/input/Gamepad.h"

namespace engine {
namespace {

struct State {
  SDL_Joystick* joystick = nullptr;  // held open to set its state
};

// Device indices move as pads come and go; the instance id stays.
int DeviceIndexOf(SDL_Joystick* joystick) {
  // Gives -1 when SDL no longer lists the device; Detach then only closes the handle.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  }
  return -1;
}

State& S() {
  static State state;
  return state;
}

}  // namespace

bool VirtualGamepad::Attach(std::string& error) {
  if (Attached()) return true;
  if (!Gamepad::Start()) {
    error = std::string("the game controller layer does not start: ") + SDL_GetError();
    return false;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // Every standard button and axis, so SDL maps the pad as a game controller by itself.
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  // One low bit per axis: SDL's 6 axes give (1 << 6) - 1 = 63, bits 0 to 5.
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "Virtual Gamepad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    error = std::string("cannot attach a virtual gamepad: ") + SDL_GetError();
    return false;
  }
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (joystick == nullptr) {
    error = std::string("cannot open the virtual gamepad: ") + SDL_GetError();
    // The device is already registered here, so a failed open takes it out again.
    SDL_JoystickDetachVirtual(index);
    return false;
  }
  S().joystick = joystick;
  return true;
}

void VirtualGamepad::Detach() {
  State& s = S();
  if (!Attached()) return;
  // Found while the handle is still open, since the search reads the instance id through it.
  const int index = DeviceIndexOf(s.joystick);
  SDL_JoystickClose(s.joystick);
  if (index >= 0) SDL_JoystickDetachVirtual(index);
  s = {};
}

bool VirtualGamepad::Attached() { return S().joystick != nullptr; }

bool VirtualGamepad::SetButton(SDL_GameControllerButton button, bool down) {
  return Attached() && SDL_JoystickSetVirtualButton(S().joystick, button, down ? 1 : 0) == 0;
}

bool VirtualGamepad::SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
  return Attached() && SDL_JoystickSetVirtualAxis(S().joystick, axis, value) == 0;
}

}  // namespace engine
