#pragma once
// A 200 x 400 headless display and a camera at the origin showing 2 units above and below:
// 100 pixels to a unit, world (0, 0) at pixel (100, 200).
#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine::test {

class SceneRenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 400;

  void SetUp() override {
    log::SetConsole(false);
    log::SetCapture(true);
    SortingLayers::Reset();
    display = Display::Create({.headless = true, .width = kWidth, .height = kHeight});
    ASSERT_NE(display, nullptr);
    cameraObject = &GameObject::Create("Main Camera");
    camera = &cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(2.0f);
    camera->SetBackgroundColor(Color::Black());
  }
  void TearDown() override {
    SceneManager::UnloadAll();
    display.reset();
    SortingLayers::Reset();
    log::TakeCaptured();
    log::SetCapture(false);
  }

  // A square sprite of `side` world units in one colour, on a new object at `position`.
  SpriteRenderer& AddSquare(const std::string& name, Vec2 position, Rgba colour, float side = 0.2f) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    const int pixels = static_cast<int>(side * 100.0f);
    return object.AddComponent<SpriteRenderer>(Sprite(SolidImage(pixels, pixels, colour, "test/" + name)));
  }

  Image RenderFrame() {
    Renderer::Render(*display);
    return display->Capture();
  }
  Rgba RenderedPixel(int x, int y) { return PixelAt(RenderFrame(), x, y); }

  std::unique_ptr<Display> display;
  GameObject* cameraObject = nullptr;
  Camera* camera = nullptr;
};

}  // namespace engine::test
