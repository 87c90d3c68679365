#include "ui/menu/MultilingualLayoutCheck.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

std::string Size(float width, float height) {
  return std::to_string(static_cast<int>(width + 0.5f)) + " x " + std::to_string(static_cast<int>(height + 0.5f));
}

std::string Problem(const MultilingualBoundLabel& bound, engine::SystemLanguage language, const engine::ui::TextMeasure& m) {
  std::string line = std::string(bound.field) + " (" + bound.label->gameObject().name() + ") in " +
                     std::string(engine::SystemLanguageName(language)) + ", text \"" + std::string(bound.textId) + "\": ";
  if (m.fontMissing) return line + "the font " + bound.label->font() + " is missing";
  const engine::ui::RectTransform* rect = bound.label->rectTransform();
  const std::string box = rect ? Size(rect->size().x, rect->size().y) : std::string("no rectangle");
  line += "lays out " + Size(static_cast<float>(m.width), static_cast<float>(m.height)) + " in " + std::to_string(m.lines.size()) +
          " line(s), box " + box;
  if (m.overflowsWidth) line += "; a word is wider than the box";
  if (m.overflowsHeight) line += "; the lines are taller than the box";
  return line;
}

const std::string* TextIn(const LanguageConfig::Tables& texts, engine::SystemLanguage language, std::string_view id) {
  const auto table = texts.find(language);
  if (table == texts.end()) return nullptr;
  const auto text = table->second.find(id);
  return text == table->second.end() ? nullptr : &text->second;
}

}  // namespace

std::vector<std::string> MultilingualLayoutCheck::Overflows(std::span<const MultilingualBoundLabel> labels,
                                                            const LanguageConfig::Tables& texts) {
  std::vector<std::string> problems;
  for (const auto& [language, column] : LanguageConfig::Columns) {
    for (const MultilingualBoundLabel& bound : labels) {
      if (bound.label == nullptr) continue;
      const std::string* text = TextIn(texts, language, bound.textId);
      if (text == nullptr) {
        problems.push_back(std::string(bound.field) + " in " + std::string(engine::SystemLanguageName(language)) +
                           ": no text \"" + std::string(bound.textId) + "\"");
        continue;
      }
      const engine::ui::TextMeasure measure = bound.label->Measure(*text);
      if (!measure.fits()) problems.push_back(Problem(bound, language, measure));
    }
  }
  return problems;
}
