#pragma once
// The remote settings the desktop host pushes, from remote.json in the data folder:
//   {"EasyController": false, "NoFailPanel": "abc"}
// Each key K becomes the host message "RemoteConfig.UpdateKCfg" with the value as its text
// (a bool as "true"/"false", a text unchanged, a number as written). Garbled JSON pushes
// nothing; a value of another kind is skipped; both are logged with the file's name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class RemoteSettingsFile {
 public:
  static constexpr const char* FileName = "remote.json";

  // Whole host message texts, "name,payload", in key order.
  static std::vector<std::string> MessagesFromJson(std::string_view text, std::string_view where);
  // Nothing when the file is absent.
  static std::vector<std::string> Messages(const std::filesystem::path& file);
};
