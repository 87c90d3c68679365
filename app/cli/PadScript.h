#pragma once
// The script's `pad` command: a virtual gamepad (engine::VirtualGamepad) plugged in and out,
// its buttons pressed and its stick pushed, each let go again at the next frame.
//   attach | detach | south | east | start | up | down | left | right
//   | stick-up | stick-down | stick-left | stick-right
#include <optional>
#include <string_view>

class PadScript {
 public:
  PadScript() = default;
  ~PadScript();
  PadScript(const PadScript&) = delete;
  PadScript& operator=(const PadScript&) = delete;

  // False for an unknown action, or when the pad is not plugged in (or cannot be).
  bool Run(std::string_view action);
  // At the start of every frame: what the last action pressed is let go.
  void Release();

 private:
  std::optional<int> buttonDown_;  // SDL_GameControllerButton
  std::optional<int> axisOut_;     // SDL_GameControllerAxis
};
