/*
 * Passes the arguments after the program name to Hookline::Main and returns its result.
 */
#include <string>
#include <vector>

#include "app/cli/Hookline.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return Hookline::Main(args);
}
