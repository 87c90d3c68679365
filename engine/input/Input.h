#pragma once
// Touch input. Phase changes are queued, not sampled: each frame a finger moves on by one
// queued change, so a touch that begins and ends between two frames reports Began in one frame
// and Ended in the next and no quick tap is lost. The mouse is finger 0, the space key a tap
// (as is a gamepad's south button, from the app).
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  static constexpr int kMouseFinger = 0;
  static constexpr int kKeyboardFinger = 99;  // the space key's tap
  static constexpr int kGamepadFinger = 98;   // the gamepad's south button's tap

  // Window events. `sx`, `sy` convert window points to renderer pixels (high DPI);
  // `outputW/H` is the renderer's size in pixels, for SDL's normalised finger positions.
  static void HandleEvent(const SDL_Event& e, float sx, float sy, int outputW, int outputH);

  // Scripted input: a finger goes down now and up one frame later.
  static void Tap(Vec2 position);
  static void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);

  // Frame step 1: apply one queued change per finger and publish this frame's touches.
  static void BeginFrame();

  static int touchCount() { return static_cast<int>(Frame().size()); }
  static const Touch& GetTouch(int index) { return Frame()[static_cast<std::size_t>(index)]; }
  static const std::vector<Touch>& touches() { return Frame(); }

  // A key press for the next frame, without what the window's space key also does (a
  // replayed run's: its tap is replayed on its own).
  static void PressKey(SDL_Keycode key);
  // Keys pressed since the last frame (SDL key codes), key repeat ignored.
  static bool GetKeyDown(SDL_Keycode key);

  // Whether a finger is over an interface element that takes touches; the interface installs
  // the test. Without one nothing is over the interface.
  static void SetPointerOverUITest(std::function<bool(int fingerId, Vec2 position)> test);
  static bool IsPointerOverUI(int fingerId);
  // Called at the end of every BeginFrame, when the frame's touches are published (the
  // interface routes them there, before any component reads them). Empty: none.
  static void SetTouchRouter(std::function<void()> router);

  // Told of every touch change as it is queued, from any source (a window, a script, a bot):
  // where a recording of a run listens. Empty: none.
  using QueueObserver = std::function<void(int fingerId, TouchPhase phase, Vec2 position)>;
  static void SetQueueObserver(QueueObserver observer);

  // Forget every finger and queued change (scene tests, focus loss).
  static void Reset();

 private:
  static std::vector<Touch>& Frame();
};

}  // namespace engine
