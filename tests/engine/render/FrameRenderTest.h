#pragma once
// SceneRenderTest with a clock: a main loop on the virtual 60 Hz frame source, so
// LateUpdate, Update and game time run as in a game; each Step draws the frame after it.
#include <memory>

#include "SceneRenderTest.h"
#include "engine/app/MainLoop.h"
#include "engine/app/VirtualFrameSource.h"
#include "engine/scene/FrameHooks.h"
#include "engine/system/Time.h"

namespace engine::test {

class FrameRenderTest : public SceneRenderTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    FrameHooks::Clear();
    Time::Reset();
    MainLoop::ClearQuit();
    SceneRenderTest::SetUp();
    loop = std::make_unique<MainLoop>(std::make_unique<VirtualFrameSource>());
  }
  void TearDown() override {
    loop.reset();
    SceneRenderTest::TearDown();
    FrameHooks::Clear();
    Time::Reset();
  }

  void Frames(int count) { loop->RunFrames(count); }
  Image Step(int frames = 1) {
    Frames(frames);
    return RenderFrame();
  }

  std::unique_ptr<MainLoop> loop;
};

inline bool Painted(const Image& frame, int x, int y) { return !(PixelAt(frame, x, y) == kBlack); }

}  // namespace engine::test
