/*
 * Turns SDL controller events into a short list of presses for each frame. HandleEvent opens and
 * closes pads and appends presses to `next`; BeginFrame copies that batch to `frame`, which
 * Pressed shows until the following BeginFrame. All of it shares one State without a lock, so the
 * calls belong on one thread. PumpControllerEvents does nothing until Start has succeeded.
 */
#include "engine/input/Gamepad.h"

#include <map>
#include <optional>
#include <string>

#include "engine/system/Log.h"

namespace engine {
namespace {

struct Presses {
  std::array<GamepadButton, Gamepad::kMaxPresses> buttons{};
  std::size_t count = 0;
  // When the list is full the newest press is lost: of 17 presses between two frames, the first 16
  // stay, in order.
  void Add(GamepadButton button) {
    if (count < buttons.size()) buttons[count++] = button;
  }
};

struct State {
  bool started = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  Presses next;
  Presses frame;
  // The left stick's side on each axis: -1, 0 or 1, so a held stick presses once.
  int stickX = 0;
  int stickY = 0;
};

State& S() {
  static State state;
  return state;
}

std::optional<GamepadButton> FromButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::Right;
    default:
      return std::nullopt;
  }
}

// The side the stick is on now, from the side it was on: past kStickPress it changes side,
// within kStickRelease of the middle it is back in the middle.
int StickSide(int previous, Sint16 value) {
  if (value >= Gamepad::kStickPress) return 1;
  if (value <= -Gamepad::kStickPress) return -1;
  if (value > -Gamepad::kStickRelease && value < Gamepad::kStickRelease) return 0;
  return previous;
}

// Presses only when the side changes to one off the middle. Readings of 17000, 9000, 17000 press
// once, because 9000 is not inside 8192 and keeps the side; 17000, 8000, 17000 press twice. A jump
// from 17000 to -17000 presses the opposite direction without a stop in the middle.
void OnStick(int& side, Sint16 value, GamepadButton negative, GamepadButton positive) {
  const int now = StickSide(side, value);
  if (now != side && now != 0) S().next.Add(now < 0 ? negative : positive);
  side = now;
}

// An added event carries a device index, a removed event an instance id. The map is keyed by
// instance id so that Disconnect can find the pad.
void Connect(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) {
    log::Warn(std::string("a gamepad cannot be opened: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (!S().pads.emplace(id, pad).second) {
    // SDL counts opens of the same pad, so this close gives back only the extra one and the stored
    // handle stays valid.
    SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
    return;
  }
  const char* name = SDL_GameControllerName(pad);
  log::Info(std::string("gamepad connected: ") + (name != nullptr ? name : "unnamed"));
}

void Disconnect(SDL_JoystickID id) {
  State& s = S();
  const auto pad = s.pads.find(id);
  if (pad == s.pads.end()) return;
  SDL_GameControllerClose(pad->second);
  s.pads.erase(pad);
  // An unplugged pad sends no return to the middle; a side left at 1 would swallow the next push
  // that way.
  s.stickX = s.stickY = 0;
  log::Info("gamepad disconnected");
}

}  // namespace

bool Gamepad::Start() {
  State& s = S();
  if (s.started) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::Warn(std::string("gamepads are not available: ") + SDL_GetError());
    return false;
  }
  s.started = true;
  return true;
}

void Gamepad::Stop() {
  State& s = S();
  // The pads are closed while the layer still runs, since their handles do not outlive it.
  for (auto& [id, pad] : s.pads) SDL_GameControllerClose(pad);
  s.pads.clear();
  s.next = {};
  s.frame = {};
  s.stickX = s.stickY = 0;
  // SDL counts starts of a subsystem, so only a Start that succeeded is paired with a quit.
  if (s.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  s.started = false;
}

bool Gamepad::HandleEvent(const SDL_Event& event) {
  State& s = S();
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Connect(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Disconnect(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const auto button = FromButton(event.cbutton.button)) s.next.Add(*button);
      return true;
    case SDL_CONTROLLERBUTTONUP:
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        OnStick(s.stickX, event.caxis.value, GamepadButton::Left, GamepadButton::Right);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        OnStick(s.stickY, event.caxis.value, GamepadButton::Up, GamepadButton::Down);
      return true;
    default:
      return false;
  }
}

void Gamepad::PumpControllerEvents() {
  if (!S().started) return;
  SDL_PumpEvents();
  SDL_Event events[8];
  int got = 0;
  // Takes up to eight events at a time until none are left. The type range leaves window, touch
  // and key events in SDL's queue for others to read.
  while ((got = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE)) > 0) {
    for (int i = 0; i < got; ++i) HandleEvent(events[i]);
  }
}

void Gamepad::BeginFrame() {
  State& s = S();
  s.frame = s.next;
  // Resetting the count is enough: entries past it are never read and are overwritten by later
  // presses.
  s.next.count = 0;
}

// The span points into the shared state, so the next BeginFrame or Stop changes what it shows;
// copy the presses to keep them longer.
std::span<const GamepadButton> Gamepad::Pressed() {
  const Presses& frame = S().frame;
  return {frame.buttons.data(), frame.count};
}

void Gamepad::Press(GamepadButton button) { S().next.Add(button); }

std::size_t Gamepad::ConnectedCount() { return S().pads.size(); }

}  // namespace engine
