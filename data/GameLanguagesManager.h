#pragma once
// The interface texts in the language chosen at boot. The language is read from the saved
// language key once, when the instance is made, and never changes during the run.
#include <set>
#include <string>
#include <string_view>

#include "data/LanguageConfig.h"
#include "data/ProcessWide.h"
#include "engine/system/SystemLanguage.h"

class GameLanguagesManager : public ProcessWide<GameLanguagesManager> {
 public:
  // Reads "GameDataManager.Language"; a name that is not one of the three table languages
  // logs an error and gives GlobalConfig::DefaultLanguage.
  GameLanguagesManager();

  // The language the saved key names now, by the same rule (the interface bindings read it
  // again when "Common.UpdateGameLanguage" arrives).
  static engine::SystemLanguage StoredLanguage();

  const engine::SystemLanguage CurrentLanguage;
  LanguageConfig::Tables LanguageConfigs;

  // The text of `id` in CurrentLanguage, with no fallback to another language. An id the
  // table lacks shows as the id itself, so the gap is visible on screen, and is logged as an
  // error the first time it is asked for.
  const std::string& GetTextByTextID(std::string_view id);
  // The same in any of the three languages.
  const std::string& GetTextByTextID(engine::SystemLanguage language, std::string_view id);

 private:
  std::set<std::string, std::less<>> missing_;
};
