/*
 * Offers each static call of the game to the page's script and falls back on the desktop
 * simulation when the script declines it. The arguments cross as one JSON text, which the script
 * parses back into a list in the same order. The returned 1 or 0 decides whether the base class
 * runs, so a call the page took never reaches the simulation as well.
 */
#include "app/web/WebHost.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/HostSettings.h"
#include "platform/desktop/DesktopHostOptions.h"

namespace {

// Whether the page's host took the call (1) or left it to the simulation (0).
EM_JS(int, CallPageHost, (const char* className, const char* method, const char* argsJson), {
  return Module.hookline.host.fromGame(UTF8ToString(className), UTF8ToString(method),
                                       JSON.parse(UTF8ToString(argsJson)))
             ? 1
             : 0;
});

// The arguments as the page sees them: texts as strings, numbers as numbers.
std::string ArgsJson(const std::vector<engine::HostArg>& args) {
  nlohmann::json list = nlohmann::json::array();
  for (const engine::HostArg& arg : args) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
      list.push_back(*text);
    } else {
      list.push_back(std::get<int>(arg));
    }
  }
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw
  // here.
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

WebHost::WebHost(const std::filesystem::path& simulationFolder)
    : DesktopHost(simulationFolder, DesktopHostOptions{}, HostSettings::Current()) {}

void WebHost::CallStatic(std::string_view className, std::string_view method,
                         const std::vector<engine::HostArg>& args) {
  const std::string argsJson = ArgsJson(args);
  // A string_view need not end in a zero, hence the copies.
  if (CallPageHost(std::string(className).c_str(), std::string(method).c_str(), argsJson.c_str()) == 0) {
    DesktopHost::CallStatic(className, method, args);
  }
}
