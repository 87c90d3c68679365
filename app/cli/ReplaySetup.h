#pragma once
// Before a replay plays: its file read and checked, and what the file fixes about the run put
// in place (seed, clock, language, first scene, resources, saved data). Every refusal names the
// file and what does not match; nothing of the player's is touched: a replay saves into a
// folder of its own.
#include <filesystem>
#include <string>

#include "app/cli/RunFile.h"

struct CommandLine;

class ReplaySetup {
 public:
  // Reads --replay's file and sets the options it decides. A replay without --data-dir gets a
  // new temporary folder (`madeFolder` set; the caller removes it after the run).
  static bool Load(CommandLine& options, RunRecording& run, bool& madeFolder, std::string& error);
  // After the services are up: the recorded clock, and the same resources.
  static bool CheckServices(const CommandLine& options, const RunRecording& run, std::string& error);
  // After the store opened: the saved values the recorded run began with.
  static bool RestorePrefs(const CommandLine& options, const RunHeader& header, std::string& error);
};
