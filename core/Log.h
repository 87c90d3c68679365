#pragma once
// The game's debug output: information and errors go to the engine's log.
#include <string_view>

class Log {
 public:
  static void i(std::string_view str);
  static void w(std::string_view str);
  static void e(std::string_view str);
};
