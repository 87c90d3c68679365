/*
 * Keeps the process-wide application settings in one function-local static and answers from them,
 * turning to SDL where no override is set: its preferred locales for the language, its preference
 * path for the data folder. A link passes through the registered observers first and then, if
 * still allowed, to SDL. The settings have no lock, so changing them on one thread while another
 * uses them is a data race.
 */
#include "engine/system/Application.h"

#include <SDL.h>

#include <system_error>
#include <utility>
#include <vector>

#include "engine/system/LocaleLanguage.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct Settings {
  std::string identifier = "com.hookline.game";
  bool openUrlBySystem = true;
  std::vector<std::pair<int, Application::UrlObserver>> urlObservers;
  // Counts up and is not wound back, so a handle kept after removal does not match a later
  // observer.
  int nextObserverHandle = 1;
  std::optional<::engine::SystemLanguage> language;
  std::optional<std::filesystem::path> dataFolder;
};

Settings& TheSettings() {
  static Settings settings;
  return settings;
}

// Gives tags in SDL's order of preference, "en-US" with a country and "en" without; the list is
// empty when SDL reports nothing.
std::vector<std::string> PreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (list == nullptr) return locales;
  for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
    std::string text = locale->language;
    if (locale->country != nullptr) text += std::string("-") + locale->country;
    locales.push_back(std::move(text));
  }
  SDL_free(list);
  return locales;
}

std::filesystem::path UserDataFolder() {
  char* path = SDL_GetPrefPath("Hookline", "Hookline");
  if (path == nullptr) {
    log::Warn(std::string("No user data folder (") + SDL_GetError() + "); saving in the working folder");
    return std::filesystem::current_path();
  }
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace

const std::string& Application::Identifier() { return TheSettings().identifier; }

void Application::SetIdentifier(std::string identifier) { TheSettings().identifier = std::move(identifier); }

void Application::OpenURL(std::string_view url) {
  const std::string text(url);
  // A copy, so an observer may add or remove observers while it is told.
  const auto observers = TheSettings().urlObservers;
  // An observer removed by an earlier one in this loop still hears this link, since the copy holds
  // it.
  for (const auto& [handle, observer] : observers) observer(text);
  // Read after the observers have run, so one that switches system opening off stops this very
  // link.
  if (!TheSettings().openUrlBySystem) return;
  if (SDL_OpenURL(text.c_str()) != 0) log::Warn("Cannot open the link " + text + ": " + SDL_GetError());
}

void Application::SetOpenUrlBySystem(bool on) { TheSettings().openUrlBySystem = on; }

int Application::AddUrlObserver(UrlObserver observer) {
  Settings& settings = TheSettings();
  const int handle = settings.nextObserverHandle++;
  settings.urlObservers.emplace_back(handle, std::move(observer));
  return handle;
}

void Application::RemoveUrlObserver(int handle) {
  std::erase_if(TheSettings().urlObservers, [handle](const auto& entry) { return entry.first == handle; });
}

::engine::SystemLanguage Application::SystemLanguage() {
  if (TheSettings().language) return *TheSettings().language;
  return LanguageFromLocales(PreferredLocales());
}

void Application::SetSystemLanguage(std::optional<::engine::SystemLanguage> language) {
  TheSettings().language = language;
}

std::filesystem::path Application::PersistentDataPath() {
  const std::optional<std::filesystem::path>& chosen = TheSettings().dataFolder;
  if (!chosen) return UserDataFolder();
  std::error_code error;
  std::filesystem::create_directories(*chosen, error);
  // A failure is only logged and the path is returned anyway, so callers must still handle failing
  // writes.
  if (error) log::Error("Data folder " + chosen->string() + " cannot be created: " + error.message());
  return *chosen;
}

void Application::SetPersistentDataPath(std::optional<std::filesystem::path> folder) {
  TheSettings().dataFolder = std::move(folder);
}

}  // namespace engine
