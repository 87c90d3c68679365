#pragma once
// What the game asks of the application around it: its identifier, links to open, the
// device language and the folder for saved data.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/SystemLanguage.h"

namespace engine {

class Application {
 public:
  using UrlObserver = std::function<void(const std::string& url)>;

  // The application identifier (a setting; "com.hookline.game" unless set).
  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);

  // Tell every observer, then hand the link to the system browser unless that is switched
  // off (headless runs and tests switch it off and watch through an observer).
  static void OpenURL(std::string_view url);
  static void SetOpenUrlBySystem(bool on);
  // Returns a handle for RemoveUrlObserver.
  static int AddUrlObserver(UrlObserver observer);
  static void RemoveUrlObserver(int handle);

  // The device language: the override when set (--lang, tests), else the first of the
  // system's preferred locales (SDL_GetPreferredLocales).
  static ::engine::SystemLanguage SystemLanguage();
  static void SetSystemLanguage(std::optional<::engine::SystemLanguage> language);

  // The folder for saved data and host files: the override when set (--data-dir), else
  // the user's data folder (SDL_GetPrefPath("Hookline", "Hookline")). Created when missing.
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::optional<std::filesystem::path> folder);
};

}  // namespace engine
