/*
 * Holds one on/off setting that the host can change while the game runs. Init subscribes to the
 * host's message and loads the stored text, UpdateEasyControllerCfg applies and saves a later
 * value, and both read their text through ParseBool.
 */
#include "platform/GameRemoteConfig.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "data/GameDataManager.h"
#include "platform/HostMessageKeys.h"
#include "platform/HostMessageManager.h"

GameRemoteConfig::~GameRemoteConfig() {
  if (HostMessageManager* bridge = HostMessageManager::Existing()) bridge->RemoveListenersOf(this);
}

void GameRemoteConfig::Init() {
  if (initialised_) {
    Log::e("GameRemoteConfig.Init: already initialised; ignored");
    return;
  }
  initialised_ = true;
  HostMessageManager::Instance().RegisterEventListener(
      HostMessageKeys::RemoteConfig::UpdateEasyControllerCfg,
      HostListener::Of<&GameRemoteConfig::UpdateEasyControllerCfg>(this));
  const std::string stored = GameDataManager::Instance().GetStringValue(EasyControllerKey, EasyControllerDefault);
  const std::optional<bool> value = ParseBool(stored);
  if (!value) {
    Log::e(std::string("GameRemoteConfig: the stored ") + EasyControllerKey + " \"" + stored +
           "\" is not true or false; using " + EasyControllerDefault);
  }
  // value_or evaluates its argument even when value is set, so EasyControllerDefault must itself
  // parse as true or false.
  EasyController = value.value_or(*ParseBool(EasyControllerDefault));
}

void GameRemoteConfig::UpdateEasyControllerCfg(const std::string& msg) {
  Log::i("UpdateEasyControllerCfg:" + msg);
  const std::optional<bool> value = ParseBool(msg);
  if (!value) {
    Log::e("UpdateEasyControllerCfg: \"" + msg + "\" is not true or false; the setting stays as it was");
    return;
  }
  EasyController = *value;
  // The raw text is stored, blanks and letter case included; Init parses it again at the next
  // launch.
  GameDataManager::Instance().SetStringValue(EasyControllerKey, msg);
}

// Compares whole words after trimming: " True " gives true, while "tru", "1" and an empty text
// give no value.
std::optional<bool> GameRemoteConfig::ParseBool(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Only the input is lower-cased, so the words passed in must be lower case. The lambda copies
  // the view and therefore has to be created after the trimming.
  const auto is = [text](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}
