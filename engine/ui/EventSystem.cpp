/*
 * Turns the frame's touches into pointer calls on interface objects and answers whether a finger
 * is over the interface. Process keeps one Pointer record per finger: Began raycasts and picks the
 * objects for presses and drags, Moved starts and feeds a drag, and Ended sends the release and
 * perhaps a click. The records outlive the calls, so their object pointers are checked with
 * StillThere before later events are sent. Install must have run for Input to call Process by
 * itself.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
namespace {

// One touch the interface has seen begin.
struct Pointer {
  int finger = 0;
  // Fixed when the touch begins; moving the finger on or off the interface does not change it.
  bool overUI = false;
  bool ended = false;  // reported ended this frame; forgotten at the next routing
  bool dragging = false;
  Vec2 pressPosition;
  Vec2 lastPosition;
  GameObject* pressed = nullptr;  // the object whose handlers heard the down
  GameObject* dragger = nullptr;  // the object whose handlers take drags
};

struct State {
  bool installed = false;
  float dragThreshold = 10.0f;
  std::vector<Pointer> pointers;
};

State& S() {
  static auto* state = new State();
  return *state;
}

bool HasHandler(const GameObject& object, bool wantsDrag) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Component& c = object.GetComponentAt(i);
    if (c.isDestroyed() || !c.enabled()) continue;
    const auto* handler = dynamic_cast<const PointerHandler*>(&c);
    if (handler && (!wantsDrag || handler->WantsDrag())) return true;
  }
  return false;
}

// From the hit object up to the first object with a handler (of drags, when asked).
GameObject* HandlerObject(GameObject* hit, bool wantsDrag) {
  for (GameObject* o = hit; o != nullptr; o = o->parent()) {
    if (HasHandler(*o, wantsDrag)) return o;
  }
  return nullptr;
}

// Objects may have been destroyed and freed since the touch began: only an object still
// found in an active canvas (and active itself) hears the rest of the touch.
bool StillThere(const GameObject* object) {
  if (object == nullptr) return false;
  bool found = false;
  for (Canvas* canvas : Canvas::All()) {
    // Only addresses are compared, since `object` may already be freed and must not be read here.
    // The walk cannot be stopped early, so a match is carried to its end.
    WalkCanvas(*canvas, [&](GameObject& o, const WalkState&) { found = found || &o == object; });
    if (found) return true;
  }
  return false;
}

// Calls fn on every enabled handler of the object, not just the first; a null object, as when the
// touch hit nothing, is skipped.
template <class Fn>
void Send(GameObject* object, const Fn& fn) {
  if (object == nullptr) return;
  for (std::size_t i = 0; i < object->componentCount(); ++i) {
    Component& c = object->GetComponentAt(i);
    if (c.isDestroyed() || !c.enabled()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(&c)) fn(*handler);
  }
}

PointerEvent EventOf(const Pointer& p, const Touch& touch) {
  return {touch.fingerId, touch.position, p.pressPosition, touch.deltaPosition, p.pressed};
}

void Began(const Touch& touch) {
  auto& pointers = S().pointers;
  // A finger number can come back while its old record is still here; Find() would then return the
  // stale one.
  std::erase_if(pointers, [&](const Pointer& p) { return p.finger == touch.fingerId; });
  Pointer p;
  p.finger = touch.fingerId;
  p.pressPosition = p.lastPosition = touch.position;
  Graphic* hit = EventSystem::Raycast(touch.position);
  p.overUI = hit != nullptr;
  if (hit) {
    // The two searches can end at different objects: for a button inside a scrolling area, the
    // button may take the press while an ancestor that wants drags takes the drag.
    p.pressed = HandlerObject(&hit->gameObject(), false);
    p.dragger = HandlerObject(&hit->gameObject(), true);
  }
  pointers.push_back(p);
  const PointerEvent event = EventOf(p, touch);
  Send(p.pressed, [&](PointerHandler& h) { h.OnPointerDown(event); });
}

void Moved(Pointer& p, const Touch& touch) {
  p.lastPosition = touch.position;
  // The distance is measured from the press, not from the last frame, so slow movement adds up.
  // With a threshold of 10, a finger 10 pixels away is still a press and one 11 pixels away starts
  // the drag.
  if (!p.dragging && p.dragger && Vec2::Distance(touch.position, p.pressPosition) > S().dragThreshold) {
    if (!StillThere(p.dragger)) {
      p.dragger = nullptr;
      return;
    }
    p.dragging = true;
    const PointerEvent event = EventOf(p, touch);
    Send(p.dragger, [&](PointerHandler& h) { h.OnBeginDrag(event); });
  }
  // The move that crosses the threshold sends OnBeginDrag and then OnDrag in the same frame. The
  // dragger is looked up again because OnBeginDrag may have removed it.
  if (p.dragging && touch.phase == TouchPhase::Moved && StillThere(p.dragger)) {
    const PointerEvent event = EventOf(p, touch);
    Send(p.dragger, [&](PointerHandler& h) { h.OnDrag(event); });
  }
}

void Ended(Pointer& p, const Touch& touch) {
  p.ended = true;
  p.lastPosition = touch.position;
  const PointerEvent event = EventOf(p, touch);
  const bool pressedThere = StillThere(p.pressed);
  if (pressedThere) Send(p.pressed, [&](PointerHandler& h) { h.OnPointerUp(event); });
  // A touch that became a drag does not click, even if released where it began. One that moved as
  // far with no object to drag still can.
  if (p.dragging) {
    if (StillThere(p.dragger)) Send(p.dragger, [&](PointerHandler& h) { h.OnEndDrag(event); });
    return;
  }
  // A cancelled touch has had its OnPointerUp by now, but it makes no click.
  if (touch.phase != TouchPhase::Ended || !pressedThere) return;
  // A click is a release over the object that took the press.
  Graphic* hit = EventSystem::Raycast(touch.position);
  // Handler objects are compared, not graphics, so pressing a button's label and releasing on its
  // background still clicks. The raycast follows OnPointerUp, so an object deactivated by that
  // call is no longer hit.
  if (hit && HandlerObject(&hit->gameObject(), false) == p.pressed) {
    Send(p.pressed, [&](PointerHandler& h) { h.OnPointerClick(event); });
  }
}

Pointer* Find(int finger) {
  for (Pointer& p : S().pointers) {
    if (p.finger == finger) return &p;
  }
  return nullptr;
}

bool OverUI(int finger, Vec2 position) {
  if (const Pointer* p = Find(finger)) return p->overUI;
  return EventSystem::IsPointOverUI(position);
}

}  // namespace

void EventSystem::Install() {
  State& s = S();
  // Every canvas that is enabled calls this; later calls stop here and do not repeat the font
  // check.
  if (s.installed) return;
  s.installed = true;
  Input::SetTouchRouter([] { Process(); });
  Input::SetPointerOverUITest([](int finger, Vec2 position) { return OverUI(finger, position); });
  Renderer::SetOverlay([](Draw& draw) { Canvas::RenderAll(draw); });
  Animator::SetUnscaledByDefault([](const GameObject& o) { return o.GetComponentInParent<Canvas>() != nullptr; });
  const std::string fonts = FontLibrary::CheckInstalled();
  // The message goes out without its last character; the empty test keeps size() - 1 from wrapping
  // round.
  if (!fonts.empty()) log::Error("interface fonts: " + fonts.substr(0, fonts.size() - 1));
}

void EventSystem::Reset() {
  State& s = S();
  // Touches are forgotten even when nothing is installed, since Process can also be called
  // directly.
  s.pointers.clear();
  if (!s.installed) return;
  s.installed = false;
  Input::SetTouchRouter(nullptr);
  Input::SetPointerOverUITest(nullptr);
  Renderer::SetOverlay(nullptr);
  Animator::SetUnscaledByDefault(nullptr);
}

bool EventSystem::installed() { return S().installed; }

void EventSystem::Process() {
  auto& pointers = S().pointers;
  // Ended records stay until the next routing, so that questions about a finger in its release
  // frame still get the answer from when it began.
  std::erase_if(pointers, [](const Pointer& p) { return p.ended; });
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) {
      Began(touch);
      continue;
    }
    Pointer* p = Find(touch.fingerId);
    // A finger with no record, as after a Reset in mid-touch, is ignored until it begins again.
    if (p == nullptr || p->ended) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Ended(*p, touch);
    } else {
      Moved(*p, touch);
    }
  }
}

bool EventSystem::IsPointerOverUI(int fingerId) {
  if (const Pointer* p = Find(fingerId)) return p->overUI;
  for (const Touch& touch : Input::touches()) {
    if (touch.fingerId == fingerId) return IsPointOverUI(touch.position);
  }
  return false;
}

bool EventSystem::IsPointOverUI(Vec2 screen) { return Raycast(screen) != nullptr; }

Graphic* EventSystem::Raycast(Vec2 screen) {
  Graphic* top = nullptr;
  for (Canvas* canvas : Canvas::All()) {
    WalkCanvas(*canvas, [&](GameObject& object, const WalkState& state) {
      // A failed clip or group test skips this object only; the walk goes on to its children with
      // their own state.
      if (!state.raycasts || (state.clipped && !state.clip.Contains(screen))) return;
      for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        if ((c.roles() & kRoleGraphic) == 0) continue;
        auto* graphic = static_cast<Graphic*>(&c);
        if (graphic->isDestroyed() || !graphic->enabled() || !graphic->raycastTarget()) continue;
        // The walk runs in drawing order, so each later hit replaces the earlier one and the last
        // is the topmost.
        if (UILayout::Contains(state.node, screen)) top = graphic;
      }
    });
  }
  return top;
}

void EventSystem::TapAt(Vec2 screen) { Input::Tap(screen); }

bool EventSystem::ClickAt(std::string_view path) {
  GameObject* object = FindByPath(path);
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const UINode node = UILayout::Resolve(*object);
  const Vec2 centre = node.matrix.Apply(node.rect.centre());
  TapAt(centre);
  // The tap is only queued, so this looks at what lies under the point now.
  Graphic* top = Raycast(centre);
  return top != nullptr && top->transform().IsChildOf(object->transform());
}

GameObject* EventSystem::FindByPath(std::string_view path) {
  for (Canvas* canvas : Canvas::All()) {
    GameObject& root = canvas->gameObject();
    const std::string rootPath = root.Path();
    if (path == rootPath) return &root;
    // The slash test keeps "Canvas2/Ok" from matching a root named "Canvas". A miss goes on to the
    // next canvas, as roots may share a path.
    if (path.size() > rootPath.size() && path.substr(0, rootPath.size()) == rootPath && path[rootPath.size()] == '/') {
      if (GameObject* found = root.FindChild(path.substr(rootPath.size() + 1))) return found;
    }
  }
  return GameObject::Find(path);
}

float EventSystem::dragThreshold() { return S().dragThreshold; }

// Negative values become 0, at which the smallest movement starts a drag.
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = std::max(0.0f, pixels); }

}  // namespace engine::ui
