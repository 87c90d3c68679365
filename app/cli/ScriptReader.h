#pragma once
// Reads a --script file. One command a line; blank lines and lines starting with # are skipped.
//   <frame> <command>          at that frame (frame 0 is the first frame of the run)
//   @<event> [+N] <command>    N frames (default 0) after the next publication of the event
// Commands: tap [x y] | click <object path> | host <message text> | key <name> | pad <action> | quit
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/ScriptCommand.h"

class ScriptReader {
 public:
  struct Result {
    std::vector<ScriptCommand> commands;
    std::string error;  // "<source>:<line>: what is wrong"; empty when the script is good
    bool ok() const { return error.empty(); }
  };

  static Result Parse(std::string_view text, std::string_view sourceName);
  static Result ReadFile(const std::string& path);
};
