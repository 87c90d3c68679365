#pragma once
// The one setting the host pushes remotely. Each value applies at once and is kept in the
// store under its own "RCFG-" key, so the next launch starts with the last value received.
#include <optional>
#include <string>
#include <string_view>

#include "data/ProcessWide.h"

class GameRemoteConfig : public ProcessWide<GameRemoteConfig> {
 public:
  static constexpr const char* EasyControllerKey = "RCFG-EasyController";
  static constexpr const char* EasyControllerDefault = "true";

  GameRemoteConfig() = default;
  ~GameRemoteConfig();
  GameRemoteConfig(const GameRemoteConfig&) = delete;
  GameRemoteConfig& operator=(const GameRemoteConfig&) = delete;

  // Once, at boot: listens to "RemoteConfig.UpdateEasyControllerCfg", then takes the stored
  // text (the default when absent; a stored text that does not parse is logged and the
  // default applies).
  void Init();

  // A value from the host: applied and stored unchanged when it parses; otherwise logged and
  // nothing changes.
  void UpdateEasyControllerCfg(const std::string& msg);

  // "true" or "false" in any letter case, blanks around allowed.
  static std::optional<bool> ParseBool(std::string_view text);

  // Kept and stored; nothing in the game reads it.
  bool EasyController = true;

 private:
  bool initialised_ = false;
};
