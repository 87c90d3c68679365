/*
 * Looks for characters that a language's font cannot draw. Check opens one font for each language
 * column and hands the column's texts to CheckText, which cuts them into UTF-8 characters and asks
 * the font for each. Findings gather in one list, and a bad text or font does not stop the rest.
 */
#include "app/cli/TextGlyphCheck.h"

#include <cstdio>
#include <set>
#include <string>

#include "data/LanguageConfig.h"
#include "engine/render/FontLibrary.h"
#include "ui/menu/MultilingualFont.h"

namespace {

// Which font file has a glyph does not depend on the size it is opened at.
constexpr int kProbeSize = 24;

// The byte length of the UTF-8 character that starts with `lead` (text already checked valid).
std::size_t CharacterLength(unsigned char lead) {
  // The lead byte's high bits give the length: 0xC3 starts two bytes, 0xE2 three.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return 4;
}

char32_t CodePoint(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead;
  // The mask drops the lead byte's length bits, then each later byte adds six. For E2 82 AC: 2,
  // then 0x82, then 0x20AC.
  char32_t cp = lead & (0x7F >> character.size());
  for (std::size_t k = 1; k < character.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
  return cp;
}

std::string Describe(std::string_view character) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(CodePoint(character)));
  return "'" + std::string(character) + "' (" + code + ")";
}

// Borrows the file name and id, so it must not outlive them; Check builds one for each call.
struct TextPlace {
  std::string_view file;
  int line;
  const std::string& id;
  const char* column;
};

void CheckText(const TextPlace& at, std::string_view text, TTF_Font* font, std::string_view family,
               std::vector<TableProblem>& problems) {
  const std::string what = "the " + std::string(at.column) + " text of \"" + at.id + "\"";
  // This has to come first: CharacterLength and CodePoint trust the lead byte and do not check
  // what follows.
  if (!engine::FontLibrary::IsValidUtf8(text)) {
    problems.push_back({std::string(at.file), at.line, what + " is not valid UTF-8"});
    return;
  }
  std::set<std::string_view> reported;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view character = text.substr(i, CharacterLength(static_cast<unsigned char>(text[i])));
    i += character.size();
    // The set takes lacking characters alone; its views point into `text`.
    if (engine::FontLibrary::Provides(font, character) || !reported.insert(character).second) continue;
    problems.push_back({std::string(at.file), at.line,
                        what + " has " + Describe(character) + ", which " + std::string(family) + " lacks"});
  }
}

}  // namespace

std::vector<TableProblem> TextGlyphCheck::Check(const CSVReader& table, std::string_view file) {
  std::vector<TableProblem> problems;
  for (const auto& [language, column] : LanguageConfig::Columns) {
    const std::string_view family = MultilingualFont::FamilyFor(language);
    TTF_Font* font = engine::FontLibrary::Get(family, kProbeSize);
    if (font == nullptr) {
      problems.push_back({std::string(file), 0,
                          "the font " + std::string(family) + " of the " + column +
                              " texts cannot be opened; install it (scripts/setup.sh)"});
      continue;
    }
    for (int row = 1; row < table.RowCount(); ++row) {
      const auto id = table.Peek(row, LanguageConfig::Attribute::TextId);
      const auto text = table.Peek(row, column);
      if (!id || !text) continue;  // a missing column is the table check's to report
      CheckText({file, table.LineOfRow(row), *id, column}, *text, font, family, problems);
    }
  }
  return problems;
}
