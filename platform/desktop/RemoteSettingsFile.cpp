/*
 * Turns a flat JSON object into host message texts, leaving the sending to the caller. Messages
 * reads the file and passes its whole text to MessagesFromJson, which checks the key and then
 * writes the value as text according to its kind. A bad entry is logged and skipped while the
 * others are kept.
 */
#include "platform/desktop/RemoteSettingsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/Log.h"

std::vector<std::string> RemoteSettingsFile::MessagesFromJson(std::string_view text, std::string_view where) {
  std::vector<std::string> messages;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::e(std::string(where) + ": not a JSON object of remote settings; nothing pushed");
    return messages;
  }
  // nlohmann::json keeps its keys sorted, so the messages follow key order and not the order in
  // the file.
  for (const auto& [key, value] : doc.items()) {
    // The key becomes part of a message name, which ends at the first comma.
    if (key.empty() || key.find(',') != std::string::npos) {
      Log::e(std::string(where) + ": remote setting \"" + key + "\" is not a setting name; skipped");
      continue;
    }
    std::string payload;
    if (value.is_string()) {
      payload = value.get<std::string>();
    } else if (value.is_boolean()) {
      payload = value.get<bool>() ? "true" : "false";
    } else if (value.is_number()) {
      payload = value.dump();
    } else {
      Log::e(std::string(where) + ": remote setting \"" + key + "\" must be a text, a bool or a number; skipped");
      continue;
    }
    // {"EasyController": false} gives "RemoteConfig.UpdateEasyControllerCfg,false". Commas in the
    // payload do no harm, as the name ends at the first one.
    std::string message = "RemoteConfig.Update";
    message.append(key).append("Cfg,").append(payload);
    messages.push_back(std::move(message));
  }
  return messages;
}

std::vector<std::string> RemoteSettingsFile::Messages(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::e(file.string() + ": cannot be read; no remote settings pushed");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return MessagesFromJson(text.str(), file.string());
}
