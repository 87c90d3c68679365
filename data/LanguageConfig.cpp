#include "data/LanguageConfig.h"

#include <algorithm>

#include "core/Log.h"

LanguageConfig::LanguageConfig(std::string_view path, int dataBeginRow) : CSVReader(path, dataBeginRow) { Build(); }

LanguageConfig::LanguageConfig(const Text& source) : CSVReader(source) { Build(); }

void LanguageConfig::Build() {
  for (const auto& [language, column] : Columns) LanguageConfigs[language];
  for (int row = 1; row < RowCount(); ++row) AddRowTexts(row);
}

// A repeated id keeps its first texts, so the outcome does not hang on which copy an editor
// touched last; the validator reports the repeat.
void LanguageConfig::AddRowTexts(int row) {
  const std::string id = GetStringElementByAttribute(row, Attribute::TextId).value_or("");
  const bool seen = std::any_of(LanguageConfigs.begin(), LanguageConfigs.end(),
                                [&id](const auto& table) { return table.second.contains(id); });
  if (seen) {
    Log::e(Name() + ":" + std::to_string(LineOfRow(row)) + ": text id \"" + id +
           "\" appears twice; the first row is kept");
    return;
  }
  for (const auto& [language, column] : Columns) {
    if (std::optional<std::string> text = GetStringElementByAttribute(row, column)) {
      LanguageConfigs[language].emplace(id, std::move(*text));
    }
  }
}
