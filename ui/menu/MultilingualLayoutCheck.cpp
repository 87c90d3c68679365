/*
 * Measures bound labels with the texts of each configured language and describes the ones that do
 * not fit. Both public checks run the same loop, EachText, and differ only in the function they
 * pass to it: one compares the laid-out text with its box, the other projects it onto the screen.
 * A check answers with an empty string when all is well, and EachText keeps the other answers.
 * Screen results hold only for the moment of the call, since they use the label's current
 * rectangle.
 */
#include "ui/menu/MultilingualLayoutCheck.h"

#include <cmath>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// Rounding is for reading only: a text slightly larger than its box can print the same size, and
// the overflow flags still tell them apart.
std::string Size(float width, float height) {
  return std::to_string(std::lround(width)) + " x " + std::to_string(std::lround(height));
}

// Dereferences the label, so null entries must be filtered out beforehand, as EachText does.
std::string Heading(const MultilingualBoundLabel& bound, engine::SystemLanguage language) {
  return std::string(bound.field) + " (" + bound.label->gameObject().name() + ") in " +
         std::string(engine::SystemLanguageName(language)) + ", text \"" + std::string(bound.textId) + "\": ";
}

std::string OverflowProblem(const MultilingualBoundLabel& bound, engine::SystemLanguage language,
                            const engine::ui::TextMeasure& m) {
  if (m.fits()) return {};
  std::string line = Heading(bound, language);
  // A missing font ends the line here, before any sizes are given.
  if (m.fontMissing) return line + "the font " + bound.label->font() + " is missing";
  const engine::ui::RectTransform* rect = bound.label->rectTransform();
  const std::string box = rect ? Size(rect->size().x, rect->size().y) : std::string("no rectangle");
  line += "lays out " + Size(static_cast<float>(m.width), static_cast<float>(m.height)) + " in " +
          std::to_string(m.lines.size()) + " line(s), box " + box;
  if (m.overflowsWidth) line += "; a word is wider than the box";
  if (m.overflowsHeight) line += "; the lines are taller than the box";
  return line;
}

// Null means either that the language has no table or that its table lacks the id. The pointer
// leads into `texts`, so it lasts only as long as that entry does.
const std::string* TextIn(const LanguageConfig::Tables& texts, engine::SystemLanguage language, std::string_view id) {
  const auto table = texts.find(language);
  if (table == texts.end()) return nullptr;
  const auto text = table->second.find(id);
  return text == table->second.end() ? nullptr : &text->second;
}

// Where a text of `measured` width runs across the screen, in screen pixels, as the label
// draws it in its box now: the box's screen rectangle carries the label's scale and place.
struct Span {
  float left = 0.0f;
  float right = 0.0f;
};

Span TextSpan(const engine::ui::Label& label, const engine::ui::TextMeasure& measured) {
  const engine::ui::RectTransform* rect = label.rectTransform();
  // Prevents a division by zero below; the empty span 0 to 0 then counts as on screen, so such a
  // label adds no line.
  if (rect == nullptr || rect->size().x <= 0.0f) return {};
  const engine::ui::UIRect box = rect->ScreenRect();
  // Scales from the label's own units to screen pixels. A text 200 wide in a box 400 wide that
  // covers 600 pixels runs over 200 * 600 / 400 = 300 pixels; centred in a box starting at x 100,
  // it spans 250 to 550.
  const float width = static_cast<float>(measured.width) * box.width / rect->size().x;
  switch (label.horizontalAlign()) {
    case engine::ui::HorizontalAlign::Left:
      return {box.x, box.x + width};
    case engine::ui::HorizontalAlign::Right:
      return {box.xMax() - width, box.xMax()};
    case engine::ui::HorizontalAlign::Center:
      break;
  }
  const float centre = box.x + box.width / 2.0f;
  return {centre - width / 2.0f, centre + width / 2.0f};
}

std::string OffScreenProblem(const MultilingualBoundLabel& bound, engine::SystemLanguage language,
                             const engine::ui::TextMeasure& m) {
  const int screen = engine::Screen::width();
  const Span span = TextSpan(*bound.label, m);
  // Half a pixel of anti-aliasing is not a cut.
  if (span.left >= -0.5f && span.right <= static_cast<float>(screen) + 0.5f) return {};
  // Rounds outwards so the printed range covers the text: on a screen 1080 wide, -0.6 to 1080.7
  // reads as -1 to 1081.
  return Heading(bound, language) + "runs from x " + std::to_string(static_cast<int>(std::floor(span.left))) + " to " +
         std::to_string(static_cast<int>(std::ceil(span.right))) + " on a screen " + std::to_string(screen) + " wide";
}

using Check = std::string (*)(const MultilingualBoundLabel&, engine::SystemLanguage, const engine::ui::TextMeasure&);

// Every label's text in every language through `check`, and a line for a text a language lacks.
std::vector<std::string> EachText(std::span<const MultilingualBoundLabel> labels, const LanguageConfig::Tables& texts,
                                  Check check) {
  std::vector<std::string> problems;
  // Walks the configured languages rather than the keys of `texts`, so a language without a table
  // gives one line per label instead of being passed over. Results come grouped by language.
  for (const auto& [language, column] : LanguageConfig::Columns) {
    for (const MultilingualBoundLabel& bound : labels) {
      if (bound.label == nullptr) continue;
      const std::string* text = TextIn(texts, language, bound.textId);
      if (text == nullptr) {
        problems.push_back(std::string(bound.field) + " in " + std::string(engine::SystemLanguageName(language)) +
                           ": no text \"" + std::string(bound.textId) + "\"");
        continue;
      }
      // The text is handed to Measure as an argument, so no SetText call is needed to try each
      // language.
      std::string problem = check(bound, language, bound.label->Measure(*text));
      if (!problem.empty()) problems.push_back(std::move(problem));
    }
  }
  return problems;
}

}  // namespace

std::vector<std::string> MultilingualLayoutCheck::Overflows(std::span<const MultilingualBoundLabel> labels,
                                                            const LanguageConfig::Tables& texts) {
  return EachText(labels, texts, OverflowProblem);
}

std::vector<std::string> MultilingualLayoutCheck::OffScreen(std::span<const MultilingualBoundLabel> labels,
                                                            const LanguageConfig::Tables& texts) {
  return EachText(labels, texts, OffScreenProblem);
}
