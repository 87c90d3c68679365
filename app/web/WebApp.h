#pragma once
// The game in a web page. main() hands the frames to the browser and returns before the first
// one, so everything a run keeps (its command line, the run itself) lives here, on the heap,
// until the run ends; each frame is called from the browser's display clock.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

class PlayRun;

class WebApp {
 public:
  // Where the page keeps the saved data: a folder the page's script fills from the browser's
  // IndexedDB before main() runs and copies back after every write.
  static constexpr const char* kSaveFolder = "/save";
  // The host simulation's files: in the page's memory only.
  static constexpr const char* kHostFolder = "/host";
  static constexpr const char* kResourceFolder = "/resources";
  // The trace file the page names for its "trace" parameter: once the command line's paths are
  // checked (a trace is a regular file there), it becomes a link to the browser's console.
  static constexpr const char* kConsoleTrace = "/page/trace.jsonl";

  // Starts a run from the page's arguments (the command line's options, made from the page
  // address). Exit code as Hookline::Main's when the run cannot start; otherwise the frames
  // go on after main() returns.
  static int Start(const std::vector<std::string>& args);
  // The page was hidden (another tab, the home screen, closing): a level pauses and the store
  // is flushed, as when the desktop window loses focus.
  static void PageHidden();
  // How long the game's last frames took in the page (milliseconds, oldest first), for the
  // page's figures (bench/web/figures.mjs).
  static int RecentFrameCount();
  static float RecentFrameMs(int index);
  // Runs `count` frames back to back, at once, as the desktop's loop without a window does;
  // returns the milliseconds they took (the figures' game frame, timed without the page's
  // coarse clock getting between frames).
  static double RunFramesNow(int count);

 private:
  explicit WebApp(CommandLine options);
  static void OnFrame(void* app);
  void End();

  static constexpr int kRecentFrames = 4096;

  CommandLine options_;
  std::unique_ptr<PlayRun> run_;
  std::array<float, kRecentFrames> frameMs_{};
  long long frames_ = 0;
};
