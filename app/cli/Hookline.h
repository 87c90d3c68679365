#pragma once
// The `hookline` program: parses the command line and runs the chosen command.
#include <memory>
#include <string>
#include <vector>

struct CommandLine;
class LevelReloader;

class Hookline {
 public:
  // Exit codes: 0 done, 1 a check found problems (validate), 2 a bad command line or setup.
  static int Main(const std::vector<std::string>& args);

  // Main's steps for a host that calls each frame itself (the browser): PreparePlay sets up
  // the services and the game for a run of `options` as Main does and returns 0, or Main's
  // exit code when the run cannot start; then a PlayRun begins at FirstScene; EndPlay closes
  // what PreparePlay opened, after the run.
  static int PreparePlay(const CommandLine& options);
  static std::string FirstScene(const CommandLine& options);
  static void EndPlay();
  // --watch: the level's reloader, attached to the frames; null without the option.
  static std::unique_ptr<LevelReloader> WatchLevel(const CommandLine& options);
};
