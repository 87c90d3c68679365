#pragma once
// The `hookline` program: parses the command line and runs the chosen command.
#include <string>
#include <vector>

class Hookline {
 public:
  // Exit codes: 0 done, 1 a check found problems (validate), 2 a bad command line or setup.
  static int Main(const std::vector<std::string>& args);
};
