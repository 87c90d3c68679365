#pragma once
// "Boot": the first scene of a run. Its Main brings the game up, then opens the next scene.
#include <functional>
#include <optional>
#include <string>

class BootScene {
 public:
  static constexpr const char* kName = "Boot";
  // nextScene: where the boot goes; skipProgressBar: straight on without the one-second bar.
  // onBooted runs after the boot's work, before the next scene opens.
  static void Register(std::string nextScene, bool skipProgressBar, std::function<void()> onBooted = {});
  // Whether the host's videos show as an overlay: in a window, unless a replay says how its
  // run was recorded (a window's run replayed without one keeps the overlay it had).
  static void SetVideoOverlay(std::optional<bool> shown);
};
