#pragma once
// Game controllers, plugged in and out while the game runs (SDL's game controller layer, so
// every known pad reports the same buttons). A frame sees the presses made since the last one,
// in order: the face buttons by place (south is A or cross), Start, and directions from the
// D-pad or the left stick (a push past half way is one press; the stick must come back near
// the middle before it presses again). Releases and other buttons are not reported.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <span>

namespace engine {

enum class GamepadButton { South, East, Start, Up, Down, Left, Right };

class Gamepad {
 public:
  // Starts SDL's game controller layer; pads already plugged in arrive as connections. False
  // (logged) when it cannot start. Safe to call again.
  static bool Start();
  // Closes every pad and stops the layer.
  static void Stop();

  // A controller event (connection, button, stick) is taken; false for any other event.
  static bool HandleEvent(const SDL_Event& event);
  // Without a window nobody polls SDL's events: this takes the controllers' events only.
  static void PumpControllerEvents();

  // Frame step 1: the presses since the last frame become this frame's.
  static void BeginFrame();
  static std::span<const GamepadButton> Pressed();
  // A press for the next frame as if a pad made it (a replayed run's).
  static void Press(GamepadButton button);
  static std::size_t ConnectedCount();

  // How far (of 32767) the stick goes to press, and how near the middle it comes back.
  static constexpr int kStickPress = 16384;
  static constexpr int kStickRelease = 8192;
  // Presses kept between two frames; more are dropped.
  static constexpr std::size_t kMaxPresses = 16;
};

}  // namespace engine
