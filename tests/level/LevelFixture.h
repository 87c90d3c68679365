#pragma once
// Shared by the camera and background tests: a clean engine with a virtual 60 Hz frame
// source, a main camera, a "ball" the tests move by hand, and the log captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "support/EngineReset.h"

namespace leveltest {

// A picture of the given size in pixels, opaque white, drawn at one pixel per world unit
// unless asked otherwise.
inline engine::Sprite SolidSprite(int width, int height, std::string path = "test/tile", float pixelsPerUnit = 1.0f) {
  auto image = std::make_shared<engine::Image>();
  image->width = width;
  image->height = height;
  image->path = std::move(path);
  image->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
  return engine::Sprite(std::move(image), pixelsPerUnit);
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetConsole(false);
    engine::log::SetCapture(true);
    Reset();
    engine::log::TakeCaptured();
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
    cameraObject = &engine::GameObject::Create("Main Camera");
    camera = &cameraObject->AddComponent<engine::Camera>();
    ball = &engine::GameObject::Create("Ball");
  }
  void TearDown() override {
    Reset();
    engine::log::TakeCaptured();
    engine::log::SetCapture(false);
  }
  static void Reset() {
    testsupport::ResetEngine();
    engine::Resources::ResetRoots();
  }

  void Frames(int count) { loop->RunFrames(count); }
  float CameraY() const { return cameraObject->transform().position().y; }
  void SetCameraY(float y) {
    const engine::Vec2 at = cameraObject->transform().position();
    cameraObject->transform().SetPosition({at.x, y});
  }

  // Warnings and errors logged since the last call.
  static std::vector<std::string> Complaints() {
    std::vector<std::string> texts;
    for (auto& line : engine::log::TakeCaptured()) {
      if (line.level >= engine::log::Level::Warn) texts.push_back(std::move(line.text));
    }
    return texts;
  }
  // True when one complaint holds every fragment.
  static bool Complained(std::initializer_list<std::string_view> fragments) {
    const auto texts = Complaints();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return std::all_of(fragments.begin(), fragments.end(),
                         [&](std::string_view f) { return t.find(f) != std::string::npos; });
    });
  }

  std::unique_ptr<engine::MainLoop> loop;
  engine::GameObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* ball = nullptr;
};

}  // namespace leveltest
