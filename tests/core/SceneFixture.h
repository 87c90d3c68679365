#pragma once
// A loaded empty scene and a frame loop on the virtual clock, for tests of components.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Time.h"

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "Test.Empty";

  void SetUp() override {
    engine::Time::Reset();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(kScene, [] {});
    engine::SceneManager::LoadScene(kScene);
    loop = std::make_unique<engine::MainLoop>(std::make_unique<engine::VirtualFrameSource>());
  }
  void TearDown() override {
    loop.reset();
    engine::SceneManager::UnloadAll();
    engine::Time::Reset();
  }

  std::unique_ptr<engine::MainLoop> loop;
};
