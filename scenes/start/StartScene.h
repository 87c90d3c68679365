#pragma once
// "Start": the menu. A decorative ball circles a node on its rope behind the interface; the
// canvas "StartCanvas" holds the coins, the level to play, the play, rate and settings buttons
// and the settings, all-levels-done and rating dialogs. StartUIController runs it.
//
// The cross-scene canvas (skin store, challenges) is built by the boot; a build hook lets it
// wire the start scene's labels that sit on it (the store's title and free-coins text).
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine
class MultilingualForStartScene;

class StartScene {
 public:
  static constexpr const char* kName = "Start";
  static constexpr const char* kCanvasName = "StartCanvas";

  // Runs at the end of every build of the scene, with its canvas and language binding.
  using BuildHook = std::function<void(engine::GameObject& canvas, MultilingualForStartScene& texts)>;
  static void SetBuildHook(BuildHook hook);

  static void Register();
};
