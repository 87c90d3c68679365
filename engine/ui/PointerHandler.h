#pragma once
// A component that hears touches routed to its object by the EventSystem. A touch goes to the
// topmost raycast target under it, then up the hierarchy to the first object that has a
// PointerHandler; every handler on that object hears it. Drags go, in the same way, to the
// first object up the hierarchy whose handler wants drags (a scroll view behind its buttons);
// once a drag starts the press is no longer a click.
#include "engine/system/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;                  // screen pixels, top-left origin
  Vec2 pressPosition;             // where the touch began
  Vec2 delta;                     // since the last event of this touch
  GameObject* pressed = nullptr;  // the object that received the pointer down
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The finger lifted (or the touch was cancelled), wherever it is now.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Down and up on the same object, without a drag in between.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine::ui
