#pragma once
// The boot scene's component: brings the game up in a strict order (migration, host
// services, language, frame timing, tables, "Game.Setup", retention), then fills the
// progress bar for one second and opens the next scene.
#include <functional>
#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/system/SystemLanguage.h"

class Main : public engine::Cloneable<Main> {
 public:
  // Shows the boot's progress (0 to 1); the boot scene wires it to its bar.
  std::function<void(float)> ProgressBar;
  float LoadingTime = 0.0f;
  bool PrepareEnterStartScene = false;
  // Where the boot goes: the start menu; the command line may name another scene.
  std::string NextSceneName = "Start";
  // Straight on after the boot's own work, without the bar (the command line's --level).
  bool SkipProgressBar = false;
  // Runs once the boot's work is done, before the next scene opens (the command line chooses
  // the level to play there, since the tables are only loaded by then).
  std::function<void()> OnBooted;

  void Start() override;
  void Update() override;

  // The boot's steps, in their order.
  static void Boot();
  // The device's language as one of the game's three.
  static engine::SystemLanguage GameLanguageFor(engine::SystemLanguage device);
  // Stores the first launch date, or reports the launch on the day after it.
  static void HandleRetentionAnalytics();

 private:
  void EnterNextScene();
};
