#include "app/cli/Hookline.h"

#include <cstdio>

#include "app/cli/CommandLine.h"

int Hookline::Main(const std::vector<std::string>& args) {
  const CommandLine::Result parsed = CommandLine::Parse(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "hookline: %s\n", parsed.error.c_str());
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.command == CommandLine::Command::Help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  return 0;
}
