/*
 * Turns window events and scripted touches into one list of touches per frame. Each source ends in
 * Queue, which appends to a finger's own queue; BeginFrame takes at most one change from each
 * queue, publishes the touches and then calls the router. Keys take a simpler path, collected in
 * one list and swapped in whole at BeginFrame. The state is shared and has no lock, so events and
 * frames belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>

namespace engine {
namespace {

struct Change {
  TouchPhase phase;
  Vec2 position;
};

// `position` is where the last applied change put the finger; changes still in `queue` do not show
// in it.
struct Finger {
  bool down = false;  // reported Began and not yet Ended/Canceled
  Vec2 position;
  std::deque<Change> queue;
};

struct State {
  std::map<int, Finger> fingers;  // ordered by finger id: stable touch order
  std::vector<Touch> frame;
  std::map<SDL_FingerID, int> sdlFingers;  // SDL's ids to ours (1, 2, ...)
  std::vector<SDL_Keycode> keysDown, keysDownNext;
  std::function<bool(int, Vec2)> overUI;
  std::function<void()> router;
  Input::QueueObserver queueObserver;
  bool mouseDown = false;
  Vec2 lastPointer;
};

State& S() {
  static State state;
  return state;
}

// Gives a new finger the smallest number not in use: with 1 and 2 down, lifting 1 makes the next
// touch 1 again. Counting from 1 keeps clear of the mouse's 0. Without `create`, an unknown id
// gives -1, so a motion or up whose down was never seen is ignored.
int FingerFor(SDL_FingerID id, bool create) {
  auto& map = S().sdlFingers;
  auto it = map.find(id);
  if (it != map.end()) return it->second;
  if (!create) return -1;
  int next = 1;
  while (std::any_of(map.begin(), map.end(), [&](const auto& kv) { return kv.second == next; })) ++next;
  map[id] = next;
  return next;
}

void Queue(int finger, TouchPhase phase, Vec2 position) {
  // The observer comes before the folding below, so it hears each move, even those a frame never
  // sees separately.
  if (S().queueObserver) S().queueObserver(finger, phase, position);
  auto& queue = S().fingers[finger].queue;
  // Consecutive moves fold into one: the frame sees the latest position.
  if (phase == TouchPhase::Moved && !queue.empty() && queue.back().phase == TouchPhase::Moved) {
    queue.back().position = position;
    return;
  }
  queue.push_back({phase, position});
  S().lastPointer = position;
}

}  // namespace

std::vector<Touch>& Input::Frame() { return S().frame; }

void Input::HandleEvent(const SDL_Event& e, float sx, float sy, int outputW, int outputH) {
  State& s = S();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events from touches; the finger events already carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      s.mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
      Queue(kMouseFinger, s.mouseDown ? TouchPhase::Began : TouchPhase::Ended, {e.button.x * sx, e.button.y * sy});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      s.lastPointer = {e.motion.x * sx, e.motion.y * sy};
      if (s.mouseDown) Queue(kMouseFinger, TouchPhase::Moved, s.lastPointer);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: 0.5 across an output 1920 wide is
      // 960.
      const Vec2 p{e.tfinger.x * static_cast<float>(outputW), e.tfinger.y * static_cast<float>(outputH)};
      const int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;
      if (e.type == SDL_FINGERDOWN) Queue(id, TouchPhase::Began, p);
      if (e.type == SDL_FINGERMOTION) Queue(id, TouchPhase::Moved, p);
      if (e.type == SDL_FINGERUP) {
        Queue(id, TouchPhase::Ended, p);
        // The number is free at once, though its Ended may still be queued. A new touch that gets
        // the same number queues its Began behind that Ended, so the two touches stay in order.
        s.sdlFingers.erase(e.tfinger.fingerId);
      }
      return;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) return;
      s.keysDownNext.push_back(e.key.keysym.sym);
      if (e.key.keysym.sym == SDLK_SPACE) {
        Queue(kKeyboardFinger, TouchPhase::Began, s.lastPointer);
        Queue(kKeyboardFinger, TouchPhase::Ended, s.lastPointer);
      }
      return;
    case SDL_WINDOWEVENT:
      // A window that loses focus will not send the matching ups.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (auto& [id, finger] : s.fingers) {
          // These fingers are already in the map, so Queue inserts nothing while this loop walks
          // it.
          if (finger.down) Queue(id, TouchPhase::Canceled, finger.position);
        }
        s.mouseDown = false;
      }
      return;
    default:
      return;
  }
}

// Both changes go in together; BeginFrame spreads them over two frames.
void Input::Tap(Vec2 position) {
  Queue(kMouseFinger, TouchPhase::Began, position);
  Queue(kMouseFinger, TouchPhase::Ended, position);
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) { Queue(fingerId, phase, position); }

void Input::BeginFrame() {
  State& s = S();
  s.frame.clear();
  // A key is reported for one frame: the swap brings in the new presses, and the clear drops those
  // of the frame before.
  std::swap(s.keysDown, s.keysDownNext);
  s.keysDownNext.clear();
  for (auto it = s.fingers.begin(); it != s.fingers.end();) {
    Finger& f = it->second;
    if (f.queue.empty()) {
      if (f.down) s.frame.push_back({it->first, f.position, {}, TouchPhase::Stationary});
      // A lifted finger stays in the map through the frame that reports its end, so
      // IsPointerOverUI can still use its position then. It goes at a later frame, once its queue
      // is empty.
      it = f.down ? std::next(it) : s.fingers.erase(it);
      continue;
    }
    const Change c = f.queue.front();
    f.queue.pop_front();
    const bool wasDown = f.down;
    // A move or an end without a beginning (a finger down before the game started) is dropped.
    if (c.phase == TouchPhase::Began) {
      f.down = true;
    } else if (!wasDown) {
      ++it;
      // The dropped change still uses up this finger's turn; what is queued behind it waits for
      // the next frame.
      continue;
    } else if (c.phase == TouchPhase::Ended || c.phase == TouchPhase::Canceled) {
      f.down = false;
    }
    // A Began has no earlier position to measure from, so its delta is zero. A finger going from
    // (100, 50) to (130, 40) gets (30, -10), and an Ended carries its last step the same way.
    const Vec2 delta = wasDown ? c.position - f.position : Vec2{};
    f.position = c.position;
    s.frame.push_back({it->first, c.position, delta, c.phase});
    ++it;
  }
  if (s.router) s.router();
}

void Input::SetQueueObserver(QueueObserver observer) { S().queueObserver = std::move(observer); }

void Input::SetTouchRouter(std::function<void()> router) { S().router = std::move(router); }

void Input::PressKey(SDL_Keycode key) { S().keysDownNext.push_back(key); }

bool Input::GetKeyDown(SDL_Keycode key) {
  const auto& keys = S().keysDown;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::SetPointerOverUITest(std::function<bool(int, Vec2)> test) { S().overUI = std::move(test); }

bool Input::IsPointerOverUI(int fingerId) {
  State& s = S();
  if (!s.overUI) return false;
  auto it = s.fingers.find(fingerId);
  // A finger not in the map, such as a mouse moving with no button held, is tested at the last
  // pointer position.
  const Vec2 p = it != s.fingers.end() ? it->second.position : s.lastPointer;
  return s.overUI(fingerId, p);
}

// The router, the observer and the interface test stay installed; only fingers, touches and keys
// are forgotten.
void Input::Reset() {
  State& s = S();
  s.fingers.clear();
  s.frame.clear();
  s.sdlFingers.clear();
  s.keysDown.clear();
  s.keysDownNext.clear();
  s.mouseDown = false;
}

}  // namespace engine
