#pragma once
// Routes touches to the interface. Right after Input publishes a frame's touches (frame step
// 1) every touch that begins goes to the topmost raycast target under it: the last drawn
// Graphic with raycastTarget on, on an active object, inside its clip and not under a
// CanvasGroup that blocks no raycasts. Labels and images with raycast off let it through.
// Down, up, click and drags go to PointerHandlers as PointerHandler.h says.
//
// IsPointerOverUI(finger) is what game code asks (through Input::IsPointerOverUI, which this
// wires): for a touch the interface has seen begin, whether it began over an interface element
// (so a tap that closes a dialog or a top layer is not also a play tap in the same frame); for
// others, whether the finger's point is over one now.
#include <string_view>

#include "engine/system/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class Graphic;

class EventSystem {
 public:
  // Hooks routing into Input (idempotent; the first enabled Canvas calls it).
  static void Install();
  // Unhooks and forgets every touch (tests, scene resets).
  static void Reset();
  static bool installed();

  // Route the touches Input published this frame (Input calls it; tests may too).
  static void Process();

  static bool IsPointerOverUI(int fingerId);
  static bool IsPointOverUI(Vec2 screen);
  // The topmost raycast target at a screen point, or null.
  static Graphic* Raycast(Vec2 screen);

  // A screen point at which a touch is queued through Input (down now, up a frame later) and
  // routed like a finger's.
  static void TapAt(Vec2 screen);
  // A tap at the centre of the interface object at `path` ("Canvas/WinPanel/ContinueButton").
  // False, with no tap, when there is no such object or it is inactive; false, with the tap
  // made, when something else lies on top there (a real finger would hit that instead).
  static bool ClickAt(std::string_view path);
  // An interface object by path from its canvas's root object, active or not; null if none.
  static GameObject* FindByPath(std::string_view path);

  // Screen pixels a finger moves before a press becomes a drag.
  static float dragThreshold();
  static void SetDragThreshold(float pixels);
};

}  // namespace engine::ui
