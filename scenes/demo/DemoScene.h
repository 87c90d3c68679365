#pragma once
// "Demo": the short scene `scripts/play.sh` shows on a machine without a display.
class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  static void Register();
};
