/*
 * Turns a JSON text into the desktop host's options one setting at a time, so a bad value costs
 * just that setting. FromFile reads the whole file and hands it to FromJson, which starts from the
 * struct's defaults and lets the two readers overwrite them. The label passed as `where`, the path
 * for a file, opens each message logged while parsing.
 */
#include "platform/desktop/DesktopHostOptions.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/Log.h"

namespace {

// `into` arrives holding the default, so returning early keeps it. 0 is accepted, while -1 and "2"
// are refused.
void ReadSeconds(const nlohmann::json& doc, const char* key, double& into, std::string_view where) {
  const auto it = doc.find(key);
  if (it == doc.end()) return;
  // The kind is tested first because get<double> throws on a value such as a text.
  if (!it->is_number() || it->get<double>() < 0.0) {
    Log::e(std::string(where) + ": \"" + key + "\" must be a number of seconds, 0 or more; keeping " +
           std::to_string(into));
    return;
  }
  into = it->get<double>();
}

// Appends in list order, and a bad entry leaves no gap: ["cancel", "x", "finish"] queues Cancelled
// then Finished and logs entry 2.
void ReadVideos(const nlohmann::json& doc, std::deque<VideoPresenter::Result>& into, std::string_view where) {
  const auto it = doc.find("videos");
  if (it == doc.end()) return;
  if (!it->is_array()) {
    Log::e(std::string(where) + ": \"videos\" must be a list of \"finish\" and \"cancel\"; ignored");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& entry = (*it)[i];
    if (entry == "finish") {
      into.push_back(VideoPresenter::Result::Finished);
    } else if (entry == "cancel") {
      into.push_back(VideoPresenter::Result::Cancelled);
    } else {
      Log::e(std::string(where) + ": \"videos\" entry " + std::to_string(i + 1) + " (" + entry.dump() +
             ") is neither \"finish\" nor \"cancel\"; skipped");
    }
  }
}

}  // namespace

DesktopHostOptions DesktopHostOptions::FromJson(std::string_view text, std::string_view where) {
  DesktopHostOptions options;
  // With false as the last argument, broken JSON gives a discarded value to test below instead of
  // an exception.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::e(std::string(where) + ": not a JSON object; the desktop host keeps its defaults");
    return options;
  }
  for (const auto& [key, value] : doc.items()) {
    if (key != "adLoadSeconds" && key != "videoSeconds" && key != "videos") {
      Log::e(std::string(where) + ": unknown setting \"" + key + "\" ignored");
    }
  }
  ReadSeconds(doc, "adLoadSeconds", options.AdLoadSeconds, where);
  ReadSeconds(doc, "videoSeconds", options.VideoSeconds, where);
  ReadVideos(doc, options.ScriptedVideos, where);
  return options;
}

DesktopHostOptions DesktopHostOptions::FromFile(const std::filesystem::path& file) {
  // The error code overload does not throw; a path that cannot be checked counts as absent and
  // gives the defaults without a log line.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::e(file.string() + ": cannot be read; the desktop host keeps its defaults");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), file.string());
}
