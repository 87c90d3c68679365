#pragma once
// One run of the game, in a window or without one: the display, the frame loop, and the
// command line's scripted input, trace, screenshots and stop conditions around it.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "app/cli/CommandLine.h"
#include "app/cli/FrameTimeRecord.h"
#include "app/cli/GamepadControls.h"
#include "app/cli/PadScript.h"
#include "app/cli/RunTape.h"
#include "app/cli/ScriptRunner.h"
#include "app/cli/TraceWriter.h"
#include "app/cli/WindowPlacement.h"
#include "app/cli/autoplay/AutoPlayer.h"
#include "app/cli/autoplay/MenuPresser.h"

namespace engine {
class Display;
class MainLoop;
}  // namespace engine

class PlayRun : public ScriptRunner::Target, public RunReplayer::Target {
 public:
  // With a replay, the recorded inputs play instead of the window's, a script's or the bot's.
  explicit PlayRun(const CommandLine& options, std::unique_ptr<RunReplayer> replay = nullptr);
  ~PlayRun() override;

  // Exit code: 0 when the run ended normally, 2 when it could not start or its trace did not
  // reach the disk whole (the reason printed).
  int Run(const std::string& firstScene);
  // Run in steps, for a host that calls each frame itself (the browser): Begin (false when the
  // run cannot start, the reason printed), Frame until it returns false (a quit was asked
  // for), then Finish (Run's exit code).
  bool Begin(const std::string& firstScene);
  bool Frame();
  int Finish();
  // The player left (the page was hidden): what losing the window's focus does, in a frame
  // of its own, since a hidden page gets no frames.
  void LeaveNow();

  void Tap(std::optional<float> x, std::optional<float> y) override;
  bool Click(std::string_view objectPath) override;
  void Host(std::string_view message) override;
  bool Key(std::string_view keyName) override;
  bool Pad(std::string_view action) override;  // PadScript's actions
  void Quit() override;
  void ReplayEntry(const RunEntry& entry) override;

 private:
  bool Start(std::string& error);
  bool StartTape(std::string& error);
  // A key as the window's own handling takes it; false when a lesson took it.
  bool PressKey(SDL_Keycode code);
  bool AnswerKey(SDL_Keycode code);
  void InstallHooks();
  void PumpWindowEvents();
  void ToggleFullScreen();
  void RememberPlacement();
  void SavePlacement();
  void OnLeaving();
  void RenderFrame();
  void EndFrame();
  int ReplayVerdict() const;

  const CommandLine& options_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<engine::MainLoop> loop_;
  std::unique_ptr<ScriptRunner> script_;
  std::unique_ptr<AutoPlayer> bot_;
  std::unique_ptr<MenuPresser> menuBot_;
  TraceWriter trace_;
  GamepadControls gamepad_;
  WindowPlacement placement_;  // the window's own place, kept for the next launch
  PadScript pad_;
  FrameTimeRecord frameTimes_;
  RunTape tape_;
  std::unique_ptr<RunReplayer> replay_;  // until the tape takes it
  double presentSeconds_ = 0.0;          // this frame's wait in the window's present (vsync), not work
  bool untilSeen_ = false;
  bool quitAtFrameEnd_ = false;
};
