#pragma once
// The options of the `hookline` command and their parsing. Parsing never exits: a bad option
// or value yields one clear line for the caller to print (exit code 2).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CommandLine {
  enum class Command { Play, Help, Version, Validate, StoreDump, StoreSet };

  Command command = Command::Play;
  bool headless = false;
  std::optional<long long> frames;
  std::string untilEvent;
  std::optional<std::filesystem::path> dataDir;
  std::vector<std::filesystem::path> resourceDirs;  // in the order given; the first wins
  std::optional<std::filesystem::path> script;
  std::optional<std::string> startTime;
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> record;      // --record FILE: every input of the run
  std::optional<std::filesystem::path> replay;      // --replay FILE: a recorded run played back
  std::optional<std::filesystem::path> frameTimes;  // --frame-times FILE: each frame's work time
  bool drawEveryFrame = false;                      // --draw-every-frame: headless, draw as a window does
  std::optional<std::filesystem::path> screenshotDir;
  int screenshotEvery = 0;
  // --size WxH: the screen without a window, in pixels (default 450 x 975, a phone).
  std::optional<std::pair<int, int>> headlessSize;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> language;
  bool demo = false;
  bool playground = false;
  bool autoplay = false;         // --autoplay: the bot plays
  bool watch = false;            // --watch: the level starts again when its files change
  std::optional<int> level;      // --level N: straight into level-mode level N
  std::optional<int> challenge;  // --challenge N: straight into challenge level N
  std::string storeKey;
  std::string storeValue;

  struct Result;
  static Result Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

struct CommandLine::Result {
  CommandLine options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};
