#pragma once
// Turns the touch screen into three callbacks with the touch's world position. Only the
// first touch counts, and a touch over an interface element is ignored, so that pressing a
// button never throws the ball. The owner calls touchInput() once per frame.
#include <functional>
#include <span>

#include "engine/input/Touch.h"
#include "engine/system/Math.h"

class InputHelper {
 public:
  // The world point under the finger, on the plane the game is played in (z = 0).
  using TouchOperation = std::function<void(engine::Vec2)>;

  TouchOperation onTouchDown;
  TouchOperation onTouchMove;
  TouchOperation onTouchUp;
  // The first touch's phase at the end of the last frame that was read.
  engine::TouchPhase preTouchPhase = engine::TouchPhase::Began;

  void touchInput();
  // The same for a given list of this frame's touches, first touch first.
  void ProcessTouches(std::span<const engine::Touch> touches);

 private:
  static engine::Vec2 WorldPoint(engine::Vec2 screen);
  static void Call(const TouchOperation& operation, engine::Vec2 position);
};
