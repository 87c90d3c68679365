#include "gameplay/InputHelper.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::TouchPhase;

void InputHelper::touchInput() { ProcessTouches(engine::Input::touches()); }

void InputHelper::ProcessTouches(std::span<const engine::Touch> touches) {
  if (touches.empty()) return;
  const engine::Touch& touch = touches.front();
  // The phase is left as it was, so an end seen after the finger leaves a button still
  // compares with what the game last saw.
  if (engine::Input::IsPointerOverUI(touch.fingerId)) return;
  const engine::Vec2 position = WorldPoint(touch.position);
  switch (touch.phase) {
    case TouchPhase::Began:
      Call(onTouchDown, position);
      break;
    case TouchPhase::Moved:
      Call(onTouchMove, position);
      break;
    case TouchPhase::Ended:
      if (preTouchPhase != TouchPhase::Ended) Call(onTouchUp, position);
      break;
    case TouchPhase::Stationary:
      if (preTouchPhase != TouchPhase::Ended) Call(onTouchMove, position);
      break;
    case TouchPhase::Canceled:
      break;
  }
  preTouchPhase = touch.phase;
}

engine::Vec2 InputHelper::WorldPoint(engine::Vec2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
}

void InputHelper::Call(const TouchOperation& operation, engine::Vec2 position) {
  if (operation) operation(position);
}
