/*
 * Looks up texts by language and id, and gives back the id itself when there is no text. The
 * starting language comes from the saved name and is checked on construction. Ids that were not
 * found are kept in missing_, which limits the logging and provides the returned strings.
 */
#include "data/GameLanguagesManager.h"

#include <algorithm>

#include "core/Log.h"
#include "data/GameDataManager.h"
#include "data/GlobalConfig.h"

engine::SystemLanguage GameLanguagesManager::StoredLanguage() {
  const std::string name = GameDataManager::Instance().GetStringValue(GameDataManager::DataKey::CurrentLanguage);
  const std::optional<engine::SystemLanguage> language = engine::SystemLanguageFromName(name);
  const auto& columns = LanguageConfig::Columns;
  // An unknown name gives no language, so that is tested before the dereference. A known language
  // without a column also falls back to the default.
  const bool hasTable = language && std::any_of(columns.begin(), columns.end(),
                                                [&](const auto& column) { return column.first == *language; });
  if (hasTable) return *language;
  Log::e("GameLanguagesManager: the saved language \"" + name + "\" has no texts; using " +
         std::string(engine::SystemLanguageName(GlobalConfig::DefaultLanguage)));
  return GlobalConfig::DefaultLanguage;
}

GameLanguagesManager::GameLanguagesManager() : CurrentLanguage(StoredLanguage()) {}

const std::string& GameLanguagesManager::GetTextByTextID(std::string_view id) {
  return GetTextByTextID(CurrentLanguage, id);
}

const std::string& GameLanguagesManager::GetTextByTextID(engine::SystemLanguage language, std::string_view id) {
  if (const auto table = LanguageConfigs.find(language); table != LanguageConfigs.end()) {
    if (const auto text = table->second.find(id); text != table->second.end()) return text->second;
  }
  // Missing ids are remembered without their language, so one already logged stays silent in the
  // others too. The returned reference points at the string kept in missing_, not at a temporary.
  if (const auto known = missing_.find(id); known != missing_.end()) return *known;
  Log::e("GameLanguagesManager: no text \"" + std::string(id) + "\" in " +
         std::string(engine::SystemLanguageName(language)));
  return *missing_.emplace(id).first;
}
