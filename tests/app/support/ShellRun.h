#pragma once
// A command line run through the shell with its standard error joined to its standard output,
// for the tests that play the real game binary.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace apptest {

struct ShellRun {
  int code = -1;           // the exit code; -1 when the command could not start or did not exit
  bool signalled = false;  // ended by a signal (the shell reports one as 128 + its number)
  std::string text;        // standard output and standard error together
};

inline ShellRun RunShell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) run.text += buffer.data();
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signalled = WIFSIGNALED(status) || run.code > 128;
  return run;
}

// The game binary under test with `arguments`.
inline ShellRun RunHooklineBinary(const std::string& arguments) {
  return RunShell(std::string(HOOKLINE_BINARY) + " " + arguments);
}

}  // namespace apptest
