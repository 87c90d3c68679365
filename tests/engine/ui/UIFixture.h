#pragma once
// A clean engine with a screen of a given size (no display unless a test makes one) and one
// canvas object "Canvas"; touches are driven frame by frame through Input as a finger would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineReset.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetConsole(false);
    log::SetCapture(true);
    Reset();
    Screen::SetSize(450, 975);
    canvasObject = &GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    Reset();
    log::TakeCaptured();
    log::SetCapture(false);
  }
  static void Reset() {
    testsupport::ResetEngine();
    EventSystem::Reset();
    Input::Reset();
    Canvas::SetSafeAreaInsets({});
  }

  // A child of `parent` (the canvas when null) placed at an anchor point with a size.
  RectTransform& Box(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    RectTransform& rt = RectTransform::Create(name, parent ? *parent : *canvasObject);
    rt.Place(anchor, position, size);
    return rt;
  }
  // A button with an image, counting its clicks.
  Button& AddButton(const std::string& name, Vec2 position, Vec2 size, int& clicks, GameObject* parent = nullptr) {
    RectTransform& rt = Box(name, {0.5f, 0.5f}, position, size, parent);
    rt.gameObject().AddComponent<ui::Image>(Color{0.2f, 0.6f, 1.0f, 1.0f});
    Button& button = rt.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  // One frame of input: a change for a finger, published and routed.
  static void Finger(int id, TouchPhase phase, Vec2 at) {
    Input::QueueTouch(id, phase, at);
    Input::BeginFrame();
  }
  static void Tap(Vec2 at, int id = 0) {
    Finger(id, TouchPhase::Began, at);
    Finger(id, TouchPhase::Ended, at);
  }
  static Vec2 Centre(const std::string& path) {
    GameObject* o = EventSystem::FindByPath(path);
    return o ? o->GetComponent<RectTransform>()->ScreenCentre() : Vec2{-1, -1};
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace uitest
