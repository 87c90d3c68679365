#pragma once
// "Boot": the first scene of a run. Its Main brings the game up, then opens the next scene.
#include <functional>
#include <string>

class BootScene {
 public:
  static constexpr const char* kName = "Boot";
  // nextScene: where the boot goes; skipProgressBar: straight on without the one-second bar.
  // onBooted runs after the boot's work, before the next scene opens.
  static void Register(std::string nextScene, bool skipProgressBar, std::function<void()> onBooted = {});
};
