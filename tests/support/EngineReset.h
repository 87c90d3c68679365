#pragma once
// Puts the engine's process-wide runtime back to where a run starts: no objects, no scene
// builders, no frame hooks, no quit request, clocks at zero. Test fixtures call it in their
// set-up and tear-down, then reset what their own module adds.
#include "engine/app/MainLoop.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Time.h"

namespace testsupport {

inline void ResetEngine() {
  engine::SceneManager::UnloadAll();
  engine::SceneManager::ClearRegistry();
  engine::FrameHooks::Clear();
  engine::MainLoop::ClearQuit();
  engine::Time::Reset();
}

}  // namespace testsupport
